#pragma once

#include "platform/Platform.h"

namespace Tofkin::Config::Album {
struct AlbumConfig;
struct Block;
struct CollectibleImage;
struct Page;
}

namespace Tofkin::GameState {
class GameState;
}

namespace Tofkin::Album {

// The child's stickers: in unopened packs, in the hand, and pasted into the album.
class AlbumParams {
public:
    static void Describe(Fields<AlbumParams>& fields);

    // These three save the game.
    void AddStickerPacks(int number);
    void AddNewSticker(std::string id);
    void MoveStickerToAlbum(std::string id);
    // Doesn't save: the stickers drawn from the pack will.
    void DecrementStickerPacks();

    int StickerPackCount() const { return _stickerPackCount; }
    int StickerHandCount() const { return static_cast<int>(_stickersHand.size()); }
    int StickerCount() const { return StickerHandCount() + static_cast<int>(_stickersAlbum.size()); }

    bool HasSticker(std::string_view id) const { return HasStickerHand(id) || HasStickerAlbum(id); }
    bool HasStickerHand(std::string_view id) const;
    bool HasStickerAlbum(std::string_view id) const;
    // The stickers of the hand that the album has a slot for, oldest first: the child pastes one at a time. One of
    // another build stays in the hand, and in the save, for that build.
    std::vector<std::string> GetHandStickersToShow(const Config::Album::AlbumConfig& config) const;

    // Only pasted stickers count.
    bool IsImageComplete(const Config::Album::CollectibleImage& image) const;
    bool IsPageComplete(const Config::Album::Page& page) const;
    bool IsBlockComplete(const Config::Album::Block& block) const;
    // Of the first block that is not complete; the number of blocks when all are.
    int CurrentBlockIndex(const Config::Album::AlbumConfig& config) const;

    // Starts the first period of the free offers. Once a period has ended, brings both back and moves TimerEnd on by
    // whole periods, so that they always return at the same time of day. Returns whether a period has begun.
    // Doesn't save.
    bool AdvancePeriod(DateTime now, double periodHours);

    // The two free offers, which come back at TimerEnd.
    bool IsDailyCristalsAvailable = true;
    bool IsSingleStickerAvailable = true;
    DateTime TimerEnd;
    // Something has arrived that the album in the playroom has not announced.
    bool HasNew = false;
    // Stickers have arrived that the album screen has not shown.
    bool HasNewStickers = false;
    int SelectedPageIndex = 0;
    // Packs that the last level brought.
    int PacksAddedWithLevelCount = 0;
    // How many packs have been opened in which block.
    int StickerPackOpenedIndex = 0;
    int StickerPackBlockIndex = 0;

    // The new counts.
    Subject<int> SubjectHandChanged;
    Subject<int> SubjectStickerPackChanged;

private:
    // Repairs the counts as a save is read.
    friend class ::Tofkin::GameState::GameState;

    std::vector<std::string> _stickersHand;
    std::vector<std::string> _stickersAlbum;
    int _stickerPackCount = 0;
};

}
