/*
 * Builds a page of the album from its configuration and answers clicks on its stickers.
 * AlbumPageBase turns grid positions into places and sizes and creates the pictures. AlbumPage
 * fills one sheet with them, or with the reward preview, and keeps a flat list of their slots for
 * searches and clicks. A sheet can be filled again, so Init first clears what the last page left.
 */
#include "economy/album/AlbumPage.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "economy/album/PictureWindows.h"
#include "economy/album/RewardWindows.h"
#include "platform/canvas/Image.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::Album {

using namespace Config::Album;

void AlbumPageBase::Describe(Fields<AlbumPageBase>& fields) {
    fields.Add("_root", &AlbumPageBase::_root).Required();
    fields.Add("_prefabImage", &AlbumPageBase::_prefabImage).Required();
}

// The largest size of the configured shape that fits 0.9 of a cell. With a root of 900 by 1200 and
// a ratio of 1.5 the room is 270 by 360, so the width is min(270, 240) and the slot 240 by 360. It
// counts MinRows even on a page with more rows.
Vec2 AlbumPageBase::StandardSlotSize() const {
    const Vec2 room = _root->GetRect().size * SlotPersent / Vec2(Columns, MinRows);
    const float ratio = ConfigProviderProxy->AlbumConfig().HeightToWidthRatio;
    return Vec2(1, ratio) * std::min(room.x, room.y / ratio);
}

std::vector<Ref<AlbumImage>> AlbumPageBase::InstantiateImages(const Page& page, int startIndex) {
    int rows = MinRows;
    for (const Slot* slot : page.GetSlots())
        rows = std::max(rows, slot->y + 1);
    const Vec2 cell = _root->GetRect().size / Vec2(Columns, rows);

    std::vector<Ref<AlbumImage>> images;
    for (const CollectibleImage& image : page.Images) {
        // Slots count rows from the top but positions grow upwards, hence the flip. With 3 rows,
        // slots (0, 0) and (1, 0) have their middle at (1, 2.5) cells.
        Vec2 middle(0);
        for (const Slot& slot : image.Slots)
            middle += Vec2(slot.x + 0.5f, rows - slot.y - 0.5f) / static_cast<float>(image.Slots.size());

        const auto view = images.emplace_back(_prefabImage.Instantiate<AlbumImage>(_root));
        view->GetNode().SetSizeDelta(image.Size(StandardSlotSize()) * image.Scale);
        // Position counts in columns on both axes.
        view->GetNode().SetAnchoredPosition(middle * cell + image.Position * cell.x);
        view->StartIndex = startIndex;
        view->Init(image);
        // The numbering runs on from picture to picture: if the first starts at 10 and has 4
        // slots, the second starts at 14.
        startIndex += static_cast<int>(image.Slots.size());
    }
    return images;
}

void AlbumPage::Describe(Fields<AlbumPage>& fields) {
    fields.Base<AlbumPageBase>();
    fields.Add("_bgNormal", &AlbumPage::_bgNormal).Required();
    fields.Add("_bgReward", &AlbumPage::_bgReward).Required();
    fields.Add("_rewardPage", &AlbumPage::_rewardPage).Required();
}

void AlbumPage::Init(const PageSettings& settings, const FoodMarket::PotionCallback&) {
    Reset();
    Settings = settings;
    _rewardPage->SetActive(settings.IsRewardPage);
    _bgNormal->GetNode().SetActive(!settings.IsRewardPage);
    // Page is null for a reward page, so this has to return before the lines that read it.
    if (settings.IsRewardPage)
        return InitAsRewardPage(settings);

    _bgNormal->picture = settings.Page->Background;
    _albumImages =
        InstantiateImages(*settings.Page, ConfigProviderProxy->AlbumConfig().Locate(*settings.Page).SlotIndex);
    for (const Ref<AlbumImage>& image : _albumImages) {
        image->AddSlotClickListener({this, &AlbumPage::OnSlotClick});
        std::ranges::copy(image->AlbumSlots(), std::back_inserter(_albumSlots));
    }
}

void AlbumPage::InitAsRewardPage(const PageSettings& settings) {
    _bgReward->picture = settings.RewardBackground;
    GetComponent<RewardItemView>()->Init(settings.RewardId);
}

void AlbumPage::Reset() {
    for (const Ref<AlbumImage>& image : std::exchange(_albumImages, {}))
        image->GetNode().Destroy();
    _albumSlots.clear();
}

// Compares addresses, so the argument must be the configuration's own slot; an equal copy is not
// found.
Ref<AlbumSlot> AlbumPage::FindSlot(const Slot& slot) const {
    const auto found = std::ranges::find(_albumSlots, &slot, [](const auto& view) { return view->Slot; });
    return found == _albumSlots.end() ? Ref<AlbumSlot>() : *found;
}

void AlbumPage::OnSlotClick(const Ref<AlbumSlot>& slot) {
    const auto isPasted = [](const Ref<AlbumSlot>& each) { return each->Pasted(); };
    if (!isPasted(slot))
        return;
    // One click shows the numbers of all pasted stickers on the sheet, but the full-screen view
    // below needs the clicked sticker's whole picture to be pasted.
    for (const Ref<AlbumSlot>& each : _albumSlots)
        if (isPasted(each))
            each->RevealNumber();

    const auto image = slot->GetComponentInParent<AlbumImage>();
    if (CanShowFullScreenImage && std::ranges::all_of(image->AlbumSlots(), isPasted))
        UiController
            ->ShowWindow<FullScreenImageView>(PrefabProviderProxy->PrefabProvider().FullScreenAlbumImageWindow,
                                              {.HidePreviousWindows = false})
            ->Init(*image->CollectibleImage, StandardSlotSize());
}

}
