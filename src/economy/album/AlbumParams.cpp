/*
 * Keeps the saved state of the album and answers what is complete. A sticker enters the hand
 * through AddNewSticker and leaves it for the album through MoveStickerToAlbum; the methods that
 * change a count also pass the new one to its subject. Completeness is not stored but worked out
 * from the pasted ids, from picture to page to block, so it follows the configuration that is
 * passed in. AdvancePeriod runs the clock of the free offers apart from all this.
 */
#include "economy/album/AlbumParams.h"

#include "core/state/Notifier.h"
#include "core/state/SaveController.h"
#include "economy/album/AlbumConfig.h"

#include <algorithm>

namespace Tofkin::Album {

void AlbumParams::Describe(Fields<AlbumParams>& fields) {
    fields.Add("IsDailyCristalsAvailable", &AlbumParams::IsDailyCristalsAvailable);
    fields.Add("IsSingleStickerAvailable", &AlbumParams::IsSingleStickerAvailable);
    fields.Add("TimerEnd", &AlbumParams::TimerEnd);
    fields.Add("HasNew", &AlbumParams::HasNew);
    fields.Add("HasNewStickers", &AlbumParams::HasNewStickers);
    fields.Add("SelectedPageIndex", &AlbumParams::SelectedPageIndex);
    fields.Add("PacksAddedWithLevelCount", &AlbumParams::PacksAddedWithLevelCount);
    fields.Add("StickerPackOpenedIndex", &AlbumParams::StickerPackOpenedIndex);
    fields.Add("StickerPackBlockIndex", &AlbumParams::StickerPackBlockIndex);
    fields.Add("_stickersHand", &AlbumParams::_stickersHand);
    fields.Add("_stickersAlbum", &AlbumParams::_stickersAlbum);
    fields.Add("_stickerPackCount", &AlbumParams::_stickerPackCount);
    fields.Computed("_hasNewStickers", &AlbumParams::HasNewStickers);
    fields.Computed("StickerPackCount", &AlbumParams::StickerPackCount);
    fields.Computed("StickerCount", &AlbumParams::StickerCount);
    fields.Computed("StickerHandCount", &AlbumParams::StickerHandCount);
    AddNotifier(fields, "SubjectHandChanged", &AlbumParams::SubjectHandChanged);
    AddNotifier(fields, "SubjectStickerPackChanged", &AlbumParams::SubjectStickerPackChanged);
}

// Zero is refused as well as a negative number, and then nothing is changed, announced or saved.
void AlbumParams::AddStickerPacks(int number) {
    if (number <= 0)
        return Log::Error("Can't add negative number of sticker packs.");
    SubjectStickerPackChanged.OnNext(_stickerPackCount += number);
    HasNew = true;
    SaveController::SaveState();
}

void AlbumParams::DecrementStickerPacks() {
    if (_stickerPackCount <= 0)
        return Log::Error("Sticker packs count can't be less than zero.");
    SubjectStickerPackChanged.OnNext(--_stickerPackCount);
}

void AlbumParams::AddNewSticker(std::string id) {
    // Adding at the end keeps the hand oldest first. An id that is already held is added again, so
    // callers that want no duplicates must ask HasSticker before.
    _stickersHand.push_back(std::move(id));
    SubjectHandChanged.OnNext(StickerHandCount());
    HasNew = HasNewStickers = true;
    SaveController::SaveState();
}

void AlbumParams::MoveStickerToAlbum(std::string id) {
    // Takes out a single copy, so further copies of the same sticker stay in the hand. A sticker
    // that is not in the hand is still pasted.
    if (const auto found = std::ranges::find(_stickersHand, id); found != _stickersHand.end())
        _stickersHand.erase(found);
    SubjectHandChanged.OnNext(StickerHandCount());
    _stickersAlbum.push_back(std::move(id));
    SaveController::SaveState();
}

bool AlbumParams::AdvancePeriod(DateTime now, double periodHours) {
    const TimeSpan period = TimeSpan::FromHours(periodHours);
    // A default TimerEnd means that no period has been started yet. The offers are left as they
    // are.
    if (TimerEnd == DateTime()) {
        TimerEnd = now + period;
        return true;
    }
    if (now < TimerEnd)
        return false;
    IsSingleStickerAvailable = IsDailyCristalsAvailable = true;
    // Division that rounds up, in ticks, so the period must be longer than zero. With 24 hours and
    // a now 30 hours past TimerEnd it gives 2, and TimerEnd moves by 48 hours, to 18 hours from
    // now.
    const int64_t periodsBegun = ((now - TimerEnd).ticks + period.ticks - 1) / period.ticks;
    TimerEnd = TimerEnd + TimeSpan{periodsBegun * period.ticks};
    return true;
}

bool AlbumParams::HasStickerHand(std::string_view id) const {
    return std::ranges::count(_stickersHand, id) > 0;
}

bool AlbumParams::HasStickerAlbum(std::string_view id) const {
    return std::ranges::count(_stickersAlbum, id) > 0;
}

std::vector<std::string> AlbumParams::GetHandStickersToShow(const Config::Album::AlbumConfig& config) const {
    std::vector<std::string> pasteable;
    std::ranges::copy_if(_stickersHand, std::back_inserter(pasteable),
                         [&](const std::string& id) { return config.GetSlot(id) != nullptr; });
    return pasteable;
}

// A sticker still in the hand leaves the picture incomplete. A picture without slots counts as
// complete, and so do a page without pictures and a block without pages.
bool AlbumParams::IsImageComplete(const Config::Album::CollectibleImage& image) const {
    return std::ranges::all_of(image.Slots, [this](const auto& slot) { return HasStickerAlbum(slot.Id); });
}

bool AlbumParams::IsPageComplete(const Config::Album::Page& page) const {
    return std::ranges::all_of(page.Images, [this](const auto& image) { return IsImageComplete(image); });
}

bool AlbumParams::IsBlockComplete(const Config::Album::Block& block) const {
    return std::ranges::all_of(block.Pages, [this](const auto& page) { return IsPageComplete(page); });
}

// Blocks count in order: with 0 and 2 complete and 1 not, the result is 1. Check it against the
// number of blocks before using it as an index.
int AlbumParams::CurrentBlockIndex(const Config::Album::AlbumConfig& config) const {
    const auto open =
        std::ranges::find_if(config.Blocks, [this](const auto& block) { return !IsBlockComplete(block); });
    return static_cast<int>(open - config.Blocks.begin());
}

}
