#pragma once

#include "base/di/Dependency.h"
#include "economy/album/AlbumConfig.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}

namespace Tofkin::Album {

// Decides which stickers the child gets. They come from the first block that still lacks one; a sticker counts as
// owned whether it is pasted or still in the hand.
class AlbumStickerRandomizer : public DependencyObject {
public:
    // In the order of showing. The new ones are in the hand, and the duplicates paid, when it returns.
    std::vector<Config::Album::StickerFromPackResult> GetStickersFromStickerPack();
    // One that the child lacks; any of the last block once the album is complete.
    std::string GetOriginalSticker(bool addSticker);

    // The store's offer, chosen on first use and not saved. The child lacks it unless the album is complete.
    const std::string& SingleSticker();
    // Chooses the offer anew: a sticker that finishes a picture, or else a rare one, or else any that the child lacks.
    const std::string& SetSpecialSlotSingleSticker();
    // Gives the offer that was just bought: into the hand, or, when the child has it already, its coins as a
    // duplicate of a pack would pay.
    Config::Album::StickerFromPackResult GiveSingleSticker();

    // Every sticker is owned.
    bool IsAlbumComplete() const { return !BlockFreeSlot(); }

private:
    using Block = Config::Album::Block;
    using Slot = Config::Album::Slot;
    using Slots = std::vector<const Slot*>;

    bool HasSticker(const std::string& id) const;
    Slots SlotsOf(const Block& block, bool owned) const;
    // Null when the album is complete.
    const Block* BlockFreeSlot() const;
    const Block& CurrentBlock() const;

    const Slot& GetStickerFrom(const Slots& slots);
    const Slot& GetOriginalSticker(const Block& block, std::optional<Config::Album::Rarity> rarity = {});
    const Slot& GetDublicateSticker(const Block& block);
    // New or not, by the block's chances.
    const Slot& GetSticker(const Block& block);
    const Slot& DrawForPack(const Block& block, int position);
    const Slot& ChooseSingleSticker();
    // Pays the duplicate's coins and tells the statistics.
    int PayDuplicate(const Slot& slot, const Block& block, bool albumComplete);
    void Shuffle(std::vector<Config::Album::StickerFromPackResult>& pack);
    template <class T> T Pick(const std::vector<T>& items) {
        return items.at(_random.Range(0, static_cast<int>(items.size())));
    }

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

    Platform::Random _random = Platform::Random::Shared().Fork();
    std::string _singleSticker;
    // Filled only while a pack is drawn.
    std::vector<std::string> _newStickersFromPack;
};

}

namespace Tofkin {
using Album::AlbumStickerRandomizer;
}
