/*
 * Reads the album's settings, checks them and answers questions about the tree of blocks, pages,
 * pictures and slots. The Describe methods bind text names to fields, and CheckAlbum enforces the
 * shape that later lookups depend on. The list methods walk the tree from the top and hand out
 * pointers into its vectors, so these must not be resized while such a pointer is in use. Locate
 * is the central search: GetSlot and the header's other Locate overloads go through it.
 */
#include "economy/album/AlbumConfig.h"

#include "core/config/Checks.h"

#include <algorithm>
#include <set>

namespace Tofkin::Config::Album {

void Slot::Describe(Fields<Slot>& fields) {
    fields.Add("x", &Slot::x);
    fields.Add("y", &Slot::y);
    fields.Add("Vertical", &Slot::Vertical);
    fields.Add("Rarity", &Slot::Rarity);
    fields.Add("Name", &Slot::Name);
    fields.Add("Id", &Slot::Id);
}

void CollectibleImage::Describe(Fields<CollectibleImage>& fields) {
    fields.Add("Currency", &CollectibleImage::Currency);
    fields.Add("RewardMoney", &CollectibleImage::RewardMoney);
    fields.Add("RewardItem", &CollectibleImage::RewardItem);
    fields.Add("Slots", &CollectibleImage::Slots);
    fields.Add("Position", &CollectibleImage::Position);
    fields.Add("Scale", &CollectibleImage::Scale);
    // X, Y and Vertical read the first or smallest slot, which an empty list does not have.
    fields.Check([](const CollectibleImage& image) { Require(!image.Slots.empty(), "'Slots' must not be empty"); });
}

// The smallest column among the slots, whatever their order in the list. Slots must not be empty,
// since min has no result for an empty range.
int CollectibleImage::X() const {
    return std::ranges::min(Slots, {}, &Slot::x).x;
}

int CollectibleImage::Y() const {
    return std::ranges::min(Slots, {}, &Slot::y).y;
}

// Counts different values, not the distance between them: x values 2, 3, 2, 3 give 2, and so do 0
// and 4.
static int CountDistinct(const std::vector<Slot>& slots, int Slot::*coordinate) {
    std::set<int> values;
    for (const Slot& slot : slots)
        values.insert(slot.*coordinate);
    return static_cast<int>(values.size());
}

int CollectibleImage::Columns() const {
    return CountDistinct(Slots, &Slot::x);
}

int CollectibleImage::Rows() const {
    return CountDistinct(Slots, &Slot::y);
}

// Slots that lie on their side swap width and height before the grid multiplies them. With an
// upright slot of 1 by 1.5 and 2 columns by 3 rows, an upright picture is 2 by 4.5 and a sideways
// one is 3 by 3. The first slot decides for the whole picture.
Vec2 CollectibleImage::Size(Vec2 uprightSlot) const {
    return (Vertical() ? uprightSlot : Vec2(uprightSlot.y, uprightSlot.x)) * Vec2(Columns(), Rows());
}

void Page::Describe(Fields<Page>& fields) {
    fields.Add("Currency", &Page::Currency);
    fields.Add("RewardMoney", &Page::RewardMoney);
    fields.Add("Images", &Page::Images);
    fields.Add("Background", &Page::Background);
}

// A new page starts with one picture of one upright slot, so code that reads the first picture or
// slot finds one.
Page::Page() {
    Images.emplace_back().Slots.push_back({.Vertical = true});
}

std::vector<const Slot*> Page::GetSlots() const {
    std::vector<const Slot*> slots;
    for (const CollectibleImage& image : Images)
        for (const Slot& slot : image.Slots)
            slots.push_back(&slot);
    return slots;
}

// Compares page cells across the pictures of the page. If two slots share a cell, the one listed
// first is returned.
const Slot* Page::At(int x, int y) const {
    for (const Slot* slot : GetSlots())
        if (slot->x == x && slot->y == y)
            return slot;
    return nullptr;
}

void SpecialConditionPack::Describe(Fields<SpecialConditionPack>& fields) {
    // Number is the interval at which packs get this rule, so zero or less would have no meaning.
    AddPositive(fields, "Number", &SpecialConditionPack::Number);
    fields.Add("SpecialConditionsRarity", &SpecialConditionPack::SpecialConditionsRarity);
}

void OriginalStickerChance::Describe(Fields<OriginalStickerChance>& fields) {
    fields.Add("StickersCollectedPercentage", &OriginalStickerChance::StickersCollectedPercentage);
    fields.Add("OriginalChance", &OriginalStickerChance::OriginalChance);
}

void RandomSettings::Describe(Fields<RandomSettings>& fields) {
    fields.Add("IsUsed", &RandomSettings::IsUsed);
    fields.Add("MinOriginalCountInPack", &RandomSettings::MinOriginalCountInPack);
    fields.Add("SpecialConditionPacks", &RandomSettings::SpecialConditionPacks);
    fields.Add("DublicateRewards", &RandomSettings::DublicateRewards);
    fields.Add("OriginalStickerChances", &RandomSettings::OriginalStickerChances);
}

void Block::Describe(Fields<Block>& fields) {
    fields.Add("Currency", &Block::Currency);
    fields.Add("RewardItem", &Block::RewardItem);
    fields.Add("Pages", &Block::Pages);
    fields.Add("Background", &Block::Background);
    fields.Add("RandomSettings", &Block::RandomSettings);
}

// Joins the lists that each of the parts gives.
template <class Part, class Child>
static std::vector<Child> Gather(const std::vector<Part>& parts, std::vector<Child> (Part::*childrenOf)() const) {
    // Parts are visited in order and each list is appended whole, which keeps album order in the
    // result. A part with an empty list adds nothing.
    std::vector<Child> all;
    for (const Part& part : parts)
        std::ranges::copy((part.*childrenOf)(), std::back_inserter(all));
    return all;
}

// Written as loops because a page holds its pictures by value, while Gather needs a method that
// returns a list.
std::vector<const CollectibleImage*> Block::GetImages() const {
    std::vector<const CollectibleImage*> images;
    for (const Page& page : Pages)
        for (const CollectibleImage& image : page.Images)
            images.push_back(&image);
    return images;
}

std::vector<const Slot*> Block::GetSlots() const {
    return Gather(Pages, &Page::GetSlots);
}

void PurchaseSlot::Describe(Fields<PurchaseSlot>& fields) {
    fields.Add("Price", &PurchaseSlot::Price);
    fields.Add("StickerPackCount", &PurchaseSlot::StickerPackCount);
    fields.Add("Discount", &PurchaseSlot::Discount);
    fields.Add("ShowDiscount", &PurchaseSlot::ShowDiscount);
    fields.Add("EventName", &PurchaseSlot::EventName);
}

static void CheckDraw(const RandomSettings& settings) {
    // The amounts are looked up by rarity, so there must be exactly one for each of Common,
    // Uncommon and Rare.
    Require(settings.DublicateRewards.size() == 3, "'DublicateRewards' needs one amount for each rarity");
    // A row applies up to its percentage, so one must reach 100. Rows for 30 and 60 alone would
    // leave a block that is 80 percent collected without a chance.
    Require(std::ranges::any_of(settings.OriginalStickerChances,
                                [](const auto& row) { return row.StickersCollectedPercentage >= 100; }),
            "'OriginalStickerChances' needs a row for 100 percent");
    // Each sticker that is sure to be new needs a rarity from the rule. With a minimum of 2, a
    // rule listing one rarity is refused, while one listing three passes.
    for (const SpecialConditionPack& rule : settings.SpecialConditionPacks)
        Require(std::ssize(rule.SpecialConditionsRarity) >= settings.MinOriginalCountInPack,
                "'SpecialConditionsRarity' needs a rarity for each of 'MinOriginalCountInPack'");
}

// What the draw and the pages' layout rely on.
static void CheckAlbum(const AlbumConfig& album) {
    // The size is tested first, because min must not run on an empty list.
    Require(album.Chances.size() == 3 && std::ranges::min(album.Chances) > 0,
            "'Chances' needs a positive weight for each rarity");
    Require(album.DublicateRewards.size() == 3, "'DublicateRewards' needs one amount for each rarity");
    Require(!album.Blocks.empty(), "'Blocks' must not be empty");
    for (const Block& block : album.Blocks) {
        Require(!block.Pages.empty(), "'Pages' must not be empty");
        // Checks the settings that the block really draws with. A block after the first whose
        // IsUsed is false is judged by the ones it inherits, and its own values are not looked at.
        CheckDraw(album.GetRandomSettings(block));
    }
    // Locating a page goes through its first picture, so a page without one could not be found.
    for (const Page* page : album.GetPages())
        Require(!page->Images.empty(), "'Images' must not be empty");
    // Three slots in an L shape span 2 columns and 2 rows, so 4 are expected and the picture is
    // refused. AlbumImage relies on this when it divides its area into equal cells.
    for (const CollectibleImage* image : album.GetImages())
        Require(std::ssize(image->Slots) == image->Columns() * image->Rows(),
                fmt::format("the picture of '{}' is not a full rectangle of slots", image->Slots.front().Id));
    // Locate stops at the first match, so a second slot with the same id could not be reached.
    // insert reports false in second when the id is already in the set.
    std::set<std::string> ids;
    for (const Slot* slot : album.GetSlots())
        Require(ids.insert(slot->Id).second, fmt::format("two slots have the id '{}'", slot->Id));
}

void AlbumConfig::Describe(Fields<AlbumConfig>& fields) {
    fields.Check(CheckAlbum);
    fields.Add("Blocks", &AlbumConfig::Blocks);
    fields.Add("Chances", &AlbumConfig::Chances);
    fields.Add("DublicateRewards", &AlbumConfig::DublicateRewards);
    AddPositive(fields, "StickersInPackCount", &AlbumConfig::StickersInPackCount);
    fields.Add("StickerAreaPercentage", &AlbumConfig::StickerAreaPercentage);
    AddPositive(fields, "HeightToWidthRatio", &AlbumConfig::HeightToWidthRatio);
    fields.Add("SingleStickerSlot", &AlbumConfig::SingleStickerSlot);
    fields.Add("PurchaseSlots", &AlbumConfig::PurchaseSlots);
    AddPositive(fields, "TimerDuration", &AlbumConfig::TimerDuration);
    fields.Add("TurningStickerWaitingTime", &AlbumConfig::TurningStickerWaitingTime);
    fields.Add("TurningStickerHidingTime", &AlbumConfig::TurningStickerHidingTime);
    fields.Add("BoosterPartsHidingTime", &AlbumConfig::BoosterPartsHidingTime);
    fields.Add("PageMoneyPulseScale", &AlbumConfig::PageMoneyPulseScale);
    fields.Add("PageMoneyPulseTime", &AlbumConfig::PageMoneyPulseTime);
    fields.Add("SlotNumberRevealTime", &AlbumConfig::SlotNumberRevealTime);
    fields.Add("SlotNumberRevealDuration", &AlbumConfig::SlotNumberRevealDuration);
    fields.Add("StickerReturnTime", &AlbumConfig::StickerReturnTime);
    fields.Add("BoosterButtonPulseScale", &AlbumConfig::BoosterButtonPulseScale);
    fields.Add("BoosterButtonPulseTime", &AlbumConfig::BoosterButtonPulseTime);
    fields.Add("DeckFadeTime", &AlbumConfig::DeckFadeTime);
    fields.Add("HandStickerRevealNumberTime", &AlbumConfig::HandStickerRevealNumberTime);
    fields.Add("TimerFadingDuration", &AlbumConfig::TimerFadingDuration);
    fields.Add("ButtonPackPulseScale", &AlbumConfig::ButtonPackPulseScale);
    fields.Add("ButtonPackPulseTime", &AlbumConfig::ButtonPackPulseTime);
    fields.Add("PurchaseSlotMovementTime", &AlbumConfig::PurchaseSlotMovementTime);
    fields.Add("FullScreenImageScale", &AlbumConfig::FullScreenImageScale);
    fields.Add("FullScreenImageScalingTime", &AlbumConfig::FullScreenImageScalingTime);
    fields.Add("FullScreenFaderFadeInTime", &AlbumConfig::FullScreenFaderFadeInTime);
    fields.Add("FullScreenImageFadeInTime", &AlbumConfig::FullScreenImageFadeInTime);
    fields.Add("FullScreenFadeOutTime", &AlbumConfig::FullScreenFadeOutTime);
    fields.Add("RarityTextFadeInDuration", &AlbumConfig::RarityTextFadeInDuration);
}

// With own settings in blocks 0 and 2 only, block 1 gets those of block 0 and block 3 those of
// block 2. The search starts from block 0 even if its IsUsed is false, so there is a result in any
// case.
const RandomSettings& AlbumConfig::GetRandomSettings(const Block& block) const {
    const RandomSettings* nearest = &Blocks.at(0).RandomSettings;
    for (const Block& each : Blocks) {
        if (each.RandomSettings.IsUsed)
            nearest = &each.RandomSettings;
        // Compares addresses, not contents, so the argument must be an element of Blocks. The test
        // comes after the update above so that a block's own settings win. A copy of a block
        // matches nothing and gets the first block's settings.
        if (&each == &block)
            return *nearest;
    }
    return Blocks.front().RandomSettings;
}

std::vector<const Page*> AlbumConfig::GetPages() const {
    std::vector<const Page*> pages;
    for (const Block& block : Blocks)
        for (const Page& page : block.Pages)
            pages.push_back(&page);
    return pages;
}

std::vector<const CollectibleImage*> AlbumConfig::GetImages() const {
    return Gather(Blocks, &Block::GetImages);
}

std::vector<const Slot*> AlbumConfig::GetSlots() const {
    return Gather(Blocks, &Block::GetSlots);
}

const Slot* AlbumConfig::GetSlot(std::string_view id) const {
    const auto place = Locate(id);
    return place ? place->Slot : nullptr;
}

// The page and slot counters are not reset between blocks. If the first block has 2 pages of 9
// slots each, the first slot of the second block gets block 1, page 2 and slot 18.
std::optional<StickerPlace> AlbumConfig::Locate(std::string_view id) const {
    int blockIndex = 0, pageIndex = 0, slotIndex = 0;
    for (const Block& block : Blocks) {
        for (const Page& page : block.Pages) {
            for (const CollectibleImage& image : page.Images)
                for (const Slot& slot : image.Slots) {
                    if (slot.Id == id)
                        return StickerPlace{&block, &page, &image, &slot, blockIndex, pageIndex, slotIndex};
                    ++slotIndex;
                }
            ++pageIndex;
        }
        ++blockIndex;
    }
    return std::nullopt;
}

// The slot width is taken as 1, since only the proportion matters. At a ratio of 1.5, an upright
// picture of 2 columns by 3 rows gives 2 / 4.5, about 0.44.
float AlbumConfig::AspectRatio(const CollectibleImage& image) const {
    const Vec2 size = image.Size({1, HeightToWidthRatio});
    return size.x / size.y;
}

// A new sticker prints a reward of 0, because its constructor leaves DublicateReward at the
// default.
std::string StickerFromPackResult::ToString() const {
    return fmt::format("{}, {}, reward = {}", Original ? "Original" : "Dublicate", Slot->Id, DublicateReward);
}

}
