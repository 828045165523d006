#pragma once

#include "economy/money/Currencies.h"
#include "platform/Platform.h"
#include "platform/render/Picture.h"

namespace Config::TofkinConfig::Chest {

// Something that a chest may hold.
struct ChestItem {
    static void Describe(Fields<ChestItem>& fields);

    virtual ~ChestItem() = default;

    Platform::Picture Sprite;
    // Picked as the prize.
    bool Prize = false;
};

struct CurrencyItem : ChestItem {
    static void Describe(Fields<CurrencyItem>& fields);

    std::string Id;
    Tofkin::Currencies Currency{};
    int CurrencyValue = 0;
};

struct EatableItem : ChestItem {
    static void Describe(Fields<EatableItem>& fields);

    // A food's id.
    std::string Id;
};

struct StickerItem : ChestItem {
    static void Describe(Fields<StickerItem>& fields);

    EatableItem Eat;
};

struct StickerPackItem : ChestItem {
    static void Describe(Fields<StickerPackItem>& fields);

    EatableItem Eat;
};

// A chest that a level brings. One read from a save has no items and no model: look it up again by Id.
struct ChestPrize {
    static void Describe(Fields<ChestPrize>& fields);

    // With a random GUID for its Id.
    ChestPrize();

    // Food, currencies, stickers, packs.
    std::vector<std::shared_ptr<ChestItem>> AllItems() const;
    int AllItemsCount() const { return static_cast<int>(AllItems().size()); }

    std::string Id;
    int Level = 0;
    bool ShowAds = true;
    int MaxCount = 0;
    Template GameObject;
    std::vector<std::shared_ptr<EatableItem>> Eatable;
    std::vector<std::shared_ptr<CurrencyItem>> Currencies;
    std::vector<std::shared_ptr<StickerItem>> Stickers;
    std::vector<std::shared_ptr<StickerPackItem>> StickerPacks;
};

// The chest that can always be bought.
struct RandomChest {
    static void Describe(Fields<RandomChest>& fields);

    // Percent, adding up to 100.
    float StickerChance = 0;
    float StickerPackChance = 0;
    float EatChance = 0;
    float HardChance = 0;
    float SoftChance = 0;
    // The prizes in coins and in crystals.
    int SoftCount = 0;
    int HardCount = 0;
    // Its price.
    int CurrencyCount = 0;
    Tofkin::Currencies Currencies{};
    Platform::Picture Soft;
    Platform::Picture Hard;
    Platform::Picture StickerPacK;
    Platform::Picture Sticker;
};

// The chest that time brings.
struct TimeChest : RandomChest {};

struct ChestConfig {
    static void Describe(Fields<ChestConfig>& fields);

    // Seconds from entering the playroom until a chest falls in.
    float M1 = 0;
    // Seconds between its shakes.
    float M2 = 0;
    std::vector<std::shared_ptr<ChestPrize>> Chests;
    Chest::RandomChest RandomChest;
    Chest::TimeChest TimeChest;
};

}

namespace Config::TofkinConfig::TimeReward {

struct RewardMessage {
    static void Describe(Fields<RewardMessage>& fields);

    std::string Message;
};

struct TimeRewardMessage {
    static void Describe(Fields<TimeRewardMessage>& fields);

    std::string LocalizedMessage() const;

    // A text key.
    std::string Message;
};

struct TimeChestConfig {
    static void Describe(Fields<TimeChestConfig>& fields);

    // Minutes between timed chests. At 0, time away earns none.
    int AndroidTime = 0;
    int IosTime = 0;
    std::vector<RewardMessage> Messages;
};

}
