/*
 * Tells whether an album reward is still locked, and shows the child what to collect for it. The
 * lock is not stored: each question looks the id up in the configuration and asks the saved
 * AlbumParams whether that block or picture is fully pasted. ShowAlbumBlockWindow does the same
 * lookup to choose between two popups, and the one for a picture can lead on to the album through
 * OpenAlbum.
 */
#include "economy/album/AlbumItemBlocker.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumView.h"
#include "economy/album/PictureWindows.h"
#include "platform/canvas/Text.h"
#include "ui/UiController.h"

namespace Tofkin::Album {

using namespace Config::Album;
using namespace UI::View::Album;

bool AlbumItemBlocker::IsItemBlockedInAlbum(std::string_view id) const {
    const AlbumParams& album = GameStateProvider->GameState().AlbumParams;
    if (const Block* block = RewardBlock(id))
        return !album.IsBlockComplete(*block);
    const CollectibleImage* image = RewardImage(id);
    return image && !album.IsImageComplete(*image);
}

void AlbumItemBlocker::ShowAlbumBlockWindow(std::string_view id, Action onOpenAlbum) {
    const AlbumConfig& config = ConfigProviderProxy->AlbumConfig();
    const PrefabProvider& prefabs = PrefabProviderProxy->PrefabProvider();
    if (const Block* block = RewardBlock(id)) {
        const int before = config.Locate(block->Pages.front()).PageIndex;
        const auto view = UiController->ShowWindow<AlbumBlockPagesView>(prefabs.AlbumBlockPages, ShowParams::Popup());
        // PageIndex counts from 0 and the text from 1: a block of 4 pages whose first has index 3
        // shows "4-7".
        view->Text->text = fmt::format("{}-{}", before + 1, before + std::ssize(block->Pages));
        return;
    }
    const CollectibleImage* image = RewardImage(id);
    if (!image)
        return Log::Error("There is no reward for item with id {}.", id);

    const StickerPlace place = config.Locate(*image);
    const auto view =
        UiController->ShowWindow<AlbumImageBlocksRewardView>(prefabs.AlbumBlockSlots, ShowParams::Popup());
    const auto goToAlbum = [=, this, window = view->GetComponent<Window>()] {
        onOpenAlbum();
        OpenAlbum(window, place.PageIndex);
    };
    // A picture of a later block gets an empty action. Once all blocks are complete the current
    // index is the number of blocks, so every picture passes.
    const bool reachable = place.BlockIndex <= GameStateProvider->GameState().AlbumParams.CurrentBlockIndex(config);
    view->Init(*image, place.SlotIndex, reachable ? Action(this, goToAlbum) : Action());
}

void AlbumItemBlocker::OpenAlbum(Ref<Window> blockWindow, int page) {
    blockWindow->Hide();
    EnvironmentStateController->ChangeState(EnviromentEnum::Playroom);
    UiController->ShowWindow<AlbumView>(PrefabProviderProxy->PrefabProvider().AlbumView)->SetStartPage(page);
}

// The result points into the configuration, so don't delete it. An empty id is refused, as it
// would otherwise match a block whose RewardItem is empty.
const Block* AlbumItemBlocker::RewardBlock(std::string_view id) const {
    for (const Block& block : ConfigProviderProxy->AlbumConfig().Blocks)
        if (!id.empty() && block.RewardItem == id)
            return &block;
    return nullptr;
}

const CollectibleImage* AlbumItemBlocker::RewardImage(std::string_view id) const {
    for (const CollectibleImage* image : ConfigProviderProxy->AlbumConfig().GetImages())
        if (!id.empty() && image->RewardItem == id)
            return image;
    return nullptr;
}

}
