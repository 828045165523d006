/*
 * Makes the album's component classes known to the platform by type, in a single call. The groups
 * follow the screens: the album itself, its contents list, the picture windows, the rewards, the
 * opening of packs and the store. The includes serve only to bring in the names listed here.
 */
#include "economy/album/AlbumTypes.h"

#include "economy/album/AlbumView.h"
#include "economy/album/ContentsView.h"
#include "economy/album/GetStickerViews.h"
#include "economy/album/HandSticker.h"
#include "economy/album/PictureWindows.h"
#include "economy/album/RewardWindows.h"
#include "economy/album/StickerStoreView.h"

namespace Tofkin {

void RegisterAlbumTypes() {
    using namespace UI::View::Album;
    Platform::RegisterTypes<AlbumView, AlbumPage, AlbumImage, AlbumSlot, HandSticker>();
    Platform::RegisterTypes<ContentsView, ContentsPage, ContentsSlot>();
    Platform::RegisterTypes<FullScreenImageView, AlbumImageShowView, AlbumImageBlocksRewardView, AlbumBlockPagesView>();
    // RewardItemView lives in UI::View and not in its Album namespace, hence the longer name.
    Platform::RegisterTypes<UI::View::RewardItemView, PageRewardView, PageRewardPreshowView, BlockRewardView>();
    Platform::RegisterTypes<TurningSticker, GetStickerPackView, GetStickerView>();
    Platform::RegisterTypes<StickerStoreView, PurchaseSlotViewPack, PurchaseSlotViewSingle, StickerPackBoughtView>();
}

}
