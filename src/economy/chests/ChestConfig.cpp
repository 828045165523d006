/*
 * Lists the fields of the chest and time-reward settings under their names in stored data, and
 * builds a chest's Id and its list of items. The kinds of item share ChestItem's fields through
 * Base. Pictures, models and a chest's contents are marked NotSaved, so a chest in a save must be
 * matched with the configured one to be opened.
 */
#include "economy/chests/ChestConfig.h"

#include "core/config/Checks.h"
#include "platform/data/Localization.h"

using Tofkin::AddPositive;

namespace Config::TofkinConfig::Chest {

void ChestItem::Describe(Fields<ChestItem>& fields) {
    fields.Add("Sprite", &ChestItem::Sprite).NotSaved();
    fields.Add("Prize", &ChestItem::Prize);
}

void CurrencyItem::Describe(Fields<CurrencyItem>& fields) {
    fields.Base<ChestItem>();
    fields.Add("Id", &CurrencyItem::Id);
    fields.Add("Currency", &CurrencyItem::Currency);
    fields.Add("CurrencyValue", &CurrencyItem::CurrencyValue);
}

void EatableItem::Describe(Fields<EatableItem>& fields) {
    fields.Base<ChestItem>();
    fields.Add("Id", &EatableItem::Id);
}

void StickerItem::Describe(Fields<StickerItem>& fields) {
    fields.Base<ChestItem>();
    fields.Add("Eat", &StickerItem::Eat);
}

void StickerPackItem::Describe(Fields<StickerPackItem>& fields) {
    fields.Base<ChestItem>();
    fields.Add("Eat", &StickerPackItem::Eat);
}

void ChestPrize::Describe(Fields<ChestPrize>& fields) {
    // Required, because a saved chest is found again by nothing else. A value that is read
    // replaces the random one from the constructor.
    fields.Add("Id", &ChestPrize::Id).Required();
    fields.Add("Level", &ChestPrize::Level);
    fields.Add("ShowAds", &ChestPrize::ShowAds);
    fields.Add("MaxCount", &ChestPrize::MaxCount);
    fields.Add("GameObject", &ChestPrize::GameObject).NotSaved();
    fields.Add("Eatable", &ChestPrize::Eatable).NotSaved();
    fields.Add("Currencies", &ChestPrize::Currencies).NotSaved();
    fields.Add("Stickers", &ChestPrize::Stickers).NotSaved();
    fields.Add("StickerPacks", &ChestPrize::StickerPacks).NotSaved();
    fields.Computed("AllItemsCount", &ChestPrize::AllItemsCount);
    fields.Computed("AllItems", &ChestPrize::AllItems);
}

ChestPrize::ChestPrize() {
    const uint64_t high = Platform::Random::Shared().Bits();
    const uint64_t low = Platform::Random::Shared().Bits();
    // A version 4 GUID: the third group starts with the fixed digit 4 and takes 12 random bits.
    // For the fourth, low >> 50 leaves 14 bits and 0x8000 sets the top two to binary 10, so 0x1234
    // becomes 9234 and the group stays between 8000 and bfff. The last group is the lower 48 bits
    // of low.
    Id = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

// Builds a new list at each call, so callers may remove entries from theirs. The items themselves
// are shared with the chest, not copied.
std::vector<std::shared_ptr<ChestItem>> ChestPrize::AllItems() const {
    std::vector<std::shared_ptr<ChestItem>> items(Eatable.begin(), Eatable.end());
    items.insert(items.end(), Currencies.begin(), Currencies.end());
    items.insert(items.end(), Stickers.begin(), Stickers.end());
    items.insert(items.end(), StickerPacks.begin(), StickerPacks.end());
    return items;
}

void RandomChest::Describe(Fields<RandomChest>& fields) {
    fields.Add("StickerChance", &RandomChest::StickerChance);
    fields.Add("StickerPackChance", &RandomChest::StickerPackChance);
    fields.Add("EatChance", &RandomChest::EatChance);
    fields.Add("HardChance", &RandomChest::HardChance);
    fields.Add("SoftChance", &RandomChest::SoftChance);
    fields.Add("SoftCount", &RandomChest::SoftCount);
    fields.Add("HardCount", &RandomChest::HardCount);
    fields.Add("CurrencyCount", &RandomChest::CurrencyCount);
    fields.Add("Currencies", &RandomChest::Currencies);
    fields.Add("Soft", &RandomChest::Soft).NotSaved();
    fields.Add("Hard", &RandomChest::Hard).NotSaved();
    fields.Add("StickerPacK", &RandomChest::StickerPacK).NotSaved();
    fields.Add("Sticker", &RandomChest::Sticker).NotSaved();
}

void ChestConfig::Describe(Fields<ChestConfig>& fields) {
    fields.Add("M1", &ChestConfig::M1);
    // The period of the repeating shake in ChestController, hence the stricter check than for M1,
    // which is a single wait.
    AddPositive(fields, "M2", &ChestConfig::M2);
    fields.Add("Chests", &ChestConfig::Chests);
    fields.Add("RandomChest", &ChestConfig::RandomChest);
    fields.Add("TimeChest", &ChestConfig::TimeChest);
}

}

namespace Config::TofkinConfig::TimeReward {

void RewardMessage::Describe(Fields<RewardMessage>& fields) {
    fields.Add("Message", &RewardMessage::Message);
}

void TimeRewardMessage::Describe(Fields<TimeRewardMessage>& fields) {
    fields.Add("Message", &TimeRewardMessage::Message);
}

// Looked up at each call, so Message itself stays a key.
std::string TimeRewardMessage::LocalizedMessage() const {
    return Localization::Get(Message);
}

void TimeChestConfig::Describe(Fields<TimeChestConfig>& fields) {
    fields.Add("AndroidTime", &TimeChestConfig::AndroidTime);
    fields.Add("IosTime", &TimeChestConfig::IosTime);
    fields.Add("Messages", &TimeChestConfig::Messages);
}

}
