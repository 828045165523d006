#pragma once

#include "economy/money/Currencies.h"
#include "platform/Platform.h"
#include "platform/render/Picture.h"

// The album is blocks of pages of pictures of sticker slots. Its records stay in place for the whole run, so pointers
// to them may be kept and compared. Every list that walks them is in that order.
namespace Tofkin::Config::Album {

NAMED_ENUM(Rarity, Common, Uncommon, Rare);

// The place of one sticker.
struct Slot {
    static void Describe(Fields<Slot>& fields);

    static constexpr int MaxVerY = 2;

    // Its cell in the page's grid.
    int x = 0;
    int y = 0;
    bool Vertical = false;
    Album::Rarity Rarity{};
    std::string Name;
    // The sticker's id, unique in the album.
    std::string Id;
};

// A picture made of stickers.
struct CollectibleImage {
    static void Describe(Fields<CollectibleImage>& fields);

    // The top-left cell.
    int X() const;
    int Y() const;
    bool Vertical() const { return Slots.at(0).Vertical; }
    int Columns() const;
    int Rows() const;
    // Its size when an upright sticker has that size; Scale is not applied.
    Vec2 Size(Vec2 uprightSlot) const;

    Currencies Currency{};
    int RewardMoney = 0;
    // Unlocked by the whole picture; may be empty.
    std::string RewardItem;
    std::vector<Slot> Slots;
    Vec2 Position;
    float Scale = 1;
};

struct Page {
    static void Describe(Fields<Page>& fields);

    Page();

    std::vector<const Slot*> GetSlots() const;
    // The slot in that cell, or null.
    const Slot* At(int x, int y) const;

    Currencies Currency{};
    // Paid for the whole page.
    int RewardMoney = 0;
    std::vector<CollectibleImage> Images;
    Platform::Picture Background;
};

// In every Number-th pack of a block, the stickers that are sure to be new have these rarities.
struct SpecialConditionPack {
    static void Describe(Fields<SpecialConditionPack>& fields);

    int Number = 0;
    std::vector<Rarity> SpecialConditionsRarity;
};

// The chance of a new sticker while no more than so much of the block is collected. Both are in percent.
struct OriginalStickerChance {
    static void Describe(Fields<OriginalStickerChance>& fields);

    int StickersCollectedPercentage = 0;
    int OriginalChance = 0;
};

// How a block's packs are drawn.
struct RandomSettings {
    static void Describe(Fields<RandomSettings>& fields);

    // Otherwise the block draws like the one before it.
    bool IsUsed = false;
    // So many stickers of each pack are sure to be new.
    int MinOriginalCountInPack = 0;
    std::vector<SpecialConditionPack> SpecialConditionPacks;
    // Coins for a duplicate, by rarity.
    std::vector<int> DublicateRewards{0, 0, 0};
    std::vector<OriginalStickerChance> OriginalStickerChances;
};

struct Block {
    static void Describe(Fields<Block>& fields);

    std::vector<const CollectibleImage*> GetImages() const;
    std::vector<const Slot*> GetSlots() const;

    Currencies Currency{};
    // Unlocked by the whole block; may be empty.
    std::string RewardItem;
    std::vector<Page> Pages;
    Platform::Picture Background;
    Album::RandomSettings RandomSettings;
};

// An offer of the sticker store.
struct PurchaseSlot {
    static void Describe(Fields<PurchaseSlot>& fields);

    int Price = 0;
    int StickerPackCount = 0;
    // Percent, for show.
    int Discount = 0;
    bool ShowDiscount = false;
    std::string EventName;
};

// Where a sticker belongs. The indices count from 0 through the whole album.
struct StickerPlace {
    const Album::Block* Block;
    const Album::Page* Page;
    const CollectibleImage* Image;
    const Album::Slot* Slot;
    int BlockIndex, PageIndex, SlotIndex;
};

struct AlbumConfig {
    static void Describe(Fields<AlbumConfig>& fields);

    // Those of the nearest block, from this one back, that has its own; failing that, the first block's.
    const RandomSettings& GetRandomSettings(const Block& block) const;
    std::vector<const Page*> GetPages() const;
    std::vector<const CollectibleImage*> GetImages() const;
    std::vector<const Slot*> GetSlots() const;
    // Null for an unknown id.
    const Slot* GetSlot(std::string_view id) const;
    std::optional<StickerPlace> Locate(std::string_view id) const;
    // Of its first sticker.
    StickerPlace Locate(const CollectibleImage& image) const { return Locate(image.Slots.at(0).Id).value(); }
    StickerPlace Locate(const Page& page) const { return Locate(page.Images.at(0)); }
    // Width over height.
    float AspectRatio(const CollectibleImage& image) const;

    std::vector<Block> Blocks;
    // Weights, by rarity.
    std::vector<int> Chances;
    // Coins for a duplicate once the album is full, by rarity.
    std::vector<int> DublicateRewards{0, 0, 0};
    int StickersInPackCount = 5;
    // How much of a dragged sticker must cover its slot.
    int StickerAreaPercentage = 90;
    float HeightToWidthRatio = 1.5f;

    PurchaseSlot SingleStickerSlot;
    std::vector<PurchaseSlot> PurchaseSlots;
    // Hours between the free sticker and free crystal offers.
    float TimerDuration = 1;

    // The album's animations; times are in seconds.
    float TurningStickerWaitingTime = 1;
    float TurningStickerHidingTime = 0.2f;
    float BoosterPartsHidingTime = 0.2f;
    float PageMoneyPulseScale = 1.25f;
    float PageMoneyPulseTime = 0.5f;
    float SlotNumberRevealTime = 0.2f;
    float SlotNumberRevealDuration = 1;
    float StickerReturnTime = 0.2f;
    float BoosterButtonPulseScale = 1.15f;
    float BoosterButtonPulseTime = 0.2f;
    float DeckFadeTime = 0.2f;
    float HandStickerRevealNumberTime = 0.1f;
    float TimerFadingDuration = 0.5f;
    float ButtonPackPulseScale = 1.15f;
    float ButtonPackPulseTime = 0.2f;
    float PurchaseSlotMovementTime = 0.2f;
    float FullScreenImageScale = 0.25f;
    float FullScreenImageScalingTime = 0.3f;
    float FullScreenFaderFadeInTime = 0.3f;
    float FullScreenImageFadeInTime = 0.1f;
    float FullScreenFadeOutTime = 0.1f;
    float RarityTextFadeInDuration = 0.2f;
};

// One sticker drawn from a pack: a new one, or a duplicate with the coins paid for it.
struct StickerFromPackResult {
    explicit StickerFromPackResult(const Album::Slot& slot) : Slot(&slot), Original(true) {}
    StickerFromPackResult(const Album::Slot& slot, int reward) : Slot(&slot), DublicateReward(reward) {}

    std::string ToString() const;

    const Album::Slot* Slot;
    bool Original = false;
    int DublicateReward = 0;
};

}
