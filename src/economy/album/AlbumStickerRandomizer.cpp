/*
 * Chooses which stickers the child gets, from packs and from the single offer, and pays soft
 * currency for those already owned. Draws come from the first block that still lacks a sticker, or
 * from the last block when none does. The stickers drawn so far from a pack are held in
 * _newStickersFromPack, which HasSticker reads along with the saved state, so later draws of that
 * pack treat them as owned. They enter the hand only after the pack is shuffled.
 */
#include "economy/album/AlbumStickerRandomizer.h"

#include "base/generic/RandomExtensions.h"
#include "core/config/ConfigProvider.h"
#include "core/services/StatSender.h"
#include "core/state/GameStateProvider.h"

#include <algorithm>

namespace Tofkin::Album {

using namespace Config::Album;
namespace RandomExtensions = Qel::Generic::Extensions::RandomExtensions;

static std::vector<const Slot*> OfRarity(std::vector<const Slot*> slots, Rarity rarity) {
    std::erase_if(slots, [=](const Slot* slot) { return slot->Rarity != rarity; });
    return slots;
}

// One rarity is spelled differently in the event name. A duplicate of it after the album is
// complete is sent as "Album_Dublicate_UnCommon_End".
static void ReportDuplicate(Rarity rarity, bool albumComplete) {
    const std::string name = rarity == Rarity::Uncommon ? "UnCommon" : EnumName(rarity);
    StatSender::SendEvent(GameEvents::Soft_Plus, {"Album_Dublicate_" + name + (albumComplete ? "_End" : "")});
}

std::vector<StickerFromPackResult> AlbumStickerRandomizer::GetStickersFromStickerPack() {
    const AlbumConfig& config = ConfigProviderProxy->AlbumConfig();
    AlbumParams& album = GameStateProvider->GameState().AlbumParams;
    _newStickersFromPack.clear();
    // The block and the completeness are fixed for the whole pack, even if one of its draws fills
    // the block's last gap.
    const Block& block = CurrentBlock();
    const bool complete = IsAlbumComplete();
    const auto blockIndex = static_cast<int>(&block - config.Blocks.data());
    // Packs are counted per block, so the count restarts when the block changes.
    if (std::exchange(album.StickerPackBlockIndex, blockIndex) != blockIndex)
        album.StickerPackOpenedIndex = 0;

    std::vector<StickerFromPackResult> pack;
    for (int position = 0; position < config.StickersInPackCount; ++position) {
        const Slot& slot = DrawForPack(block, position);
        if (HasSticker(slot.Id)) {
            pack.emplace_back(slot, PayDuplicate(slot, block, complete));
        } else {
            _newStickersFromPack.push_back(slot.Id);
            pack.emplace_back(slot);
        }
    }
    // Raised only after the draws, which take the index plus 1 as this pack's number, and before
    // the stickers are added, as adding them saves the game.
    ++album.StickerPackOpenedIndex;
    _newStickersFromPack.clear();

    Shuffle(pack);
    for (const StickerFromPackResult& sticker : pack)
        if (sticker.Original)
            album.AddNewSticker(sticker.Slot->Id);
    return pack;
}

int AlbumStickerRandomizer::PayDuplicate(const Slot& slot, const Block& block, bool albumComplete) {
    const AlbumConfig& config = ConfigProviderProxy->AlbumConfig();
    const auto& rewards = albumComplete ? config.DublicateRewards : config.GetRandomSettings(block).DublicateRewards;
    const int reward = rewards.at(static_cast<size_t>(slot.Rarity));
    GameStateProvider->Money().AddMoney(Currencies::Soft, reward);
    ReportDuplicate(slot.Rarity, albumComplete);
    return reward;
}

// The first MinOriginalCountInPack positions ask for a sticker the child lacks; the rest are left
// to chance in GetSticker. With 4 packs opened this is pack 5, and a rule with Number 5 applies.
// The first matching rule wins, so their order matters. Its rarity list needs an entry for each of
// those first positions, or at() throws.
const Slot& AlbumStickerRandomizer::DrawForPack(const Block& block, int position) {
    const RandomSettings& settings = ConfigProviderProxy->AlbumConfig().GetRandomSettings(block);
    if (position >= settings.MinOriginalCountInPack)
        return GetSticker(block);
    const int packNumber = GameStateProvider->GameState().AlbumParams.StickerPackOpenedIndex + 1;
    for (const SpecialConditionPack& rule : settings.SpecialConditionPacks)
        if (packNumber % rule.Number == 0)
            return GetOriginalSticker(block, rule.SpecialConditionsRarity.at(position));
    return GetOriginalSticker(block);
}

// Sorts by random keys; a multimap keeps stickers whose keys are equal. Then each new sticker
// trades places with the first one of its slot: A repeated, B new, A new becomes A new, B new, A
// repeated.
void AlbumStickerRandomizer::Shuffle(std::vector<StickerFromPackResult>& pack) {
    std::multimap<int, StickerFromPackResult> byKey;
    for (const StickerFromPackResult& sticker : pack)
        byKey.emplace(RandomExtensions::Next(_random), sticker);
    pack.clear();
    for (const auto& [key, sticker] : byKey)
        pack.push_back(sticker);

    // The child must see a sticker as new before seeing it again.
    for (StickerFromPackResult& sticker : pack)
        if (sticker.Original)
            std::swap(sticker, *std::ranges::find(pack, sticker.Slot, &StickerFromPackResult::Slot));
}

std::string AlbumStickerRandomizer::GetOriginalSticker(bool addSticker) {
    const std::string& id = GetOriginalSticker(CurrentBlock()).Id;
    if (addSticker)
        GameStateProvider->GameState().AlbumParams.AddNewSticker(id);
    return id;
}

// The choice is made once and kept, so that the sticker shown is the one GiveSingleSticker gives.
// SetSpecialSlotSingleSticker replaces it.
const std::string& AlbumStickerRandomizer::SingleSticker() {
    return _singleSticker.empty() ? SetSpecialSlotSingleSticker() : _singleSticker;
}

const std::string& AlbumStickerRandomizer::SetSpecialSlotSingleSticker() {
    return _singleSticker = ChooseSingleSticker().Id;
}

StickerFromPackResult AlbumStickerRandomizer::GiveSingleSticker() {
    const Slot& slot = *ConfigProviderProxy->AlbumConfig().Locate(SingleSticker()).value().Slot;
    // The sticker may have come from a pack since it was chosen, so ownership is checked again and
    // a duplicate is paid for at the current block's rates.
    if (HasSticker(slot.Id))
        return {slot, PayDuplicate(slot, CurrentBlock(), IsAlbumComplete())};
    GameStateProvider->GameState().AlbumParams.AddNewSticker(slot.Id);
    return StickerFromPackResult(slot);
}

// Prefers a sticker that would finish a picture. Missing means not pasted here, so one in the hand
// counts as missing: of 4 slots, 3 pasted qualifies, but 2 pasted and 1 in the hand does not. If
// the one picked is in the hand, the choice falls to a rare sticker that the child lacks, and then
// to any rarity.
const Slot& AlbumStickerRandomizer::ChooseSingleSticker() {
    const AlbumParams& album = GameStateProvider->GameState().AlbumParams;
    const Block& block = CurrentBlock();
    const auto isMissing = [&](const Slot& slot) { return !album.HasStickerAlbum(slot.Id); };

    Slots lastOfPicture;
    for (const CollectibleImage* image : block.GetImages())
        if (image->Slots.size() >= 2 && std::ranges::count_if(image->Slots, isMissing) == 1)
            lastOfPicture.push_back(&*std::ranges::find_if(image->Slots, isMissing));
    if (!lastOfPicture.empty())
        if (const Slot* slot = Pick(lastOfPicture); !HasSticker(slot->Id))
            return *slot;

    // Never one that the child has, while the block still lacks one: the offer costs crystals.
    const Slots rare = OfRarity(SlotsOf(block, false), Rarity::Rare);
    return rare.empty() ? GetOriginalSticker(block) : *Pick(rare);
}

bool AlbumStickerRandomizer::HasSticker(const std::string& id) const {
    return std::ranges::count(_newStickersFromPack, id) || GameStateProvider->GameState().AlbumParams.HasSticker(id);
}

AlbumStickerRandomizer::Slots AlbumStickerRandomizer::SlotsOf(const Block& block, bool owned) const {
    Slots slots = block.GetSlots();
    std::erase_if(slots, [&](const Slot* slot) { return HasSticker(slot->Id) != owned; });
    return slots;
}

// Stickers in the hand count as owned here, unlike in AlbumParams::CurrentBlockIndex. A block
// whose last sticker waits to be pasted is finished for drawing but still current there.
const Block* AlbumStickerRandomizer::BlockFreeSlot() const {
    for (const Block& block : ConfigProviderProxy->AlbumConfig().Blocks)
        if (!SlotsOf(block, false).empty())
            return &block;
    return nullptr;
}

const Block& AlbumStickerRandomizer::CurrentBlock() const {
    const Block* block = BlockFreeSlot();
    return block ? *block : ConfigProviderProxy->AlbumConfig().Blocks.back();
}

// Draws the rarity first and then a slot of it, so the number of slots in a rarity doesn't change
// its weight. Only rarities present take part: with chances of 70, 20 and 10 and none of the
// third, it is 70 against 20. The list must not be empty.
const Slot& AlbumStickerRandomizer::GetStickerFrom(const Slots& slots) {
    std::vector<Rarity> present;
    for (const Slot* slot : slots)
        if (!std::ranges::count(present, slot->Rarity))
            present.push_back(slot->Rarity);
    const auto weight = [this](Rarity rarity) {
        return ConfigProviderProxy->AlbumConfig().Chances.at(static_cast<size_t>(rarity));
    };
    return *Pick(OfRarity(slots, RandomExtensions::Element(_random, present, weight)));
}

// The rarity is a wish: if no missing sticker has it, any missing one will do. In a full block the
// draw is from all its slots and gives a duplicate, so callers check HasSticker themselves.
const Slot& AlbumStickerRandomizer::GetOriginalSticker(const Block& block, std::optional<Rarity> rarity) {
    Slots candidates = SlotsOf(block, false);
    if (candidates.empty())
        candidates = block.GetSlots();
    const Slots preferred = rarity ? OfRarity(candidates, *rarity) : Slots();
    return GetStickerFrom(preferred.empty() ? candidates : preferred);
}

// While nothing of the block is owned this draws from all of it, and so gives a new sticker.
const Slot& AlbumStickerRandomizer::GetDublicateSticker(const Block& block) {
    const Slots owned = SlotsOf(block, true);
    return GetStickerFrom(owned.empty() ? block.GetSlots() : owned);
}

// Uses the row with the smallest percentage that is not below the share collected. With 9 of 30
// slots owned that is 30, so of rows 25, 50 and 100 it takes 50. If that row's OriginalChance is
// 60, a roll below 60 asks for a new sticker and the others for a duplicate.
const Slot& AlbumStickerRandomizer::GetSticker(const Block& block) {
    const double collected = 100.0 * std::ssize(SlotsOf(block, true)) / std::ssize(block.GetSlots());
    // The configuration is checked to have a row for 100.
    OriginalStickerChance nearest{.StickersCollectedPercentage = std::numeric_limits<int>::max()};
    for (const auto& row : ConfigProviderProxy->AlbumConfig().GetRandomSettings(block).OriginalStickerChances)
        if (row.StickersCollectedPercentage >= collected &&
            row.StickersCollectedPercentage < nearest.StickersCollectedPercentage)
            nearest = row;
    return _random.Range(0, 100) < nearest.OriginalChance ? GetOriginalSticker(block) : GetDublicateSticker(block);
}

}
