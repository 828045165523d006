/*
 * Pays for what a paste has finished and then shows it. GiveRewards books items and money and
 * saves before the first window opens, so the windows only display and closing the game loses
 * nothing already booked. They follow one another: the money animation, the page window, and then
 * the block's window or the picture's. An Earned value is copied along this chain, and its null
 * members mean that there is nothing to show.
 */
#include "core/needs/ActionsHandler.h"
#include "core/services/StatSender.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "economy/album/AlbumView.h"
#include "economy/album/PictureWindows.h"
#include "economy/album/RewardWindows.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "rooms/viewers/ItemViewer.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::Album {

using Config::Album::CollectibleImage;
using Config::Album::StickerPlace;

// Called once a new sticker has completed a picture, which is the only moment when a page or a
// block can become complete too.
void AlbumView::GiveRewards(const StickerPlace& place) {
    Earned earned;
    // A picture without an item leaves earned.image null, so no later window has to test for an
    // empty id.
    if (!place.Image->RewardItem.empty()) {
        earned.image = place.Image;
        AddItemToNewItems(place.Image->RewardItem);
    }
    if (AlbumParams().IsPageComplete(*place.Page)) {
        earned.page = place.Page;
        GameStateProvider->Money().AddMoney(place.Page->Currency, place.Page->RewardMoney);
        StatSender::SendEvent(GameEvents::Hard_Plus, {"Album"});
        ActionsHandler->Subject.OnNext(ActionEnum::AlbumPageFinished);
    }
    if (AlbumParams().IsBlockComplete(*place.Block)) {
        earned.block = place.Block;
        if (!place.Block->RewardItem.empty())
            AddItemToNewItems(place.Block->RewardItem);
        // Blocks are reported counting from 1, so index 0 is sent as "1".
        const std::string number = std::to_string(place.BlockIndex + 1);
        StatSender::SendEvent(GameEvents::ALBUM_End_Block, {number});
        StatSender::SendEvent(GameEvents::ALBUM_End_Block_Level,
                              {number, std::to_string(GameStateProvider->CurrentLevel())});
    }
    // The page is stored as finished already, and would never pay again.
    SaveController::SaveState();

    // A finished block is not tested here, because its window opens when the page window closes.
    if (earned.page)
        ShowPageReward(earned);
    else if (earned.image)
        ShowImageReward(*earned.image);
}

// The kind of item decides which list of new items receives it. An id of neither kind is only
// logged, and the other rewards still go ahead.
void AlbumView::AddItemToNewItems(const std::string& id) {
    const auto item = ItemViewer->GetItem(id);
    if (std::holds_alternative<ItemViewers::RoomItem>(item))
        GameStateProvider->GameState().UpgradeParams.AddNewItem(id);
    else if (std::holds_alternative<ItemViewers::WardrobeItem>(item))
        GameStateProvider->ClothesParams().AddNewItem(id);
    else
        Log::Error("Can't add item as newItem with id {}", id);
}

// Holds the album still while the money is animated: the buttons, the scrolling, the full screen
// pictures and the hand sticker all stop together and must be released together.
void AlbumView::SetControlsActive(bool active) {
    _buttonsActive = active;
    LockScrolling(!active);
    for (const Ref<AlbumPage>& page : _activePages)
        page->CanShowFullScreenImage = active;
    CheckIfCanMoveStickers();
}

// The reward button swells, and as it settles its money gives way to a tick.
void AlbumView::ShowPageReward(Earned earned) {
    // ShowSelected already counts the page as paid, and a turn would call it and cut the animation
    // short.
    SetControlsActive(false);
    const float seconds = AlbumConfig().PageMoneyPulseTime;
    Node& button = _rewardButton->GetNode();
    const Vec3 scale = button.LocalScale();
    const auto crossFade = [this](float received) {
        _rewardIconHard->color.a = _rewardIconSoft->color.a = _rewardTextMoney->color.a = 1 - received;
        _rewardReceived->color.a = received;
    };
    // The tick becomes transparent before its node is switched on, so it does not flash up.
    crossFade(0);
    _rewardReceived->GetNode().SetActive(true);
    // Captures copies, since it runs after this method has returned.
    const auto finish = [=, this] {
        // Other pages use the same icons and text, so they must be opaque again. ShowSelected then
        // hides them for this page by switching off their nodes.
        _rewardIconHard->color.a = _rewardIconSoft->color.a = _rewardTextMoney->color.a = 1;
        ShowSelected();
        ShowPageWindow(earned);
    };
    // The cross-fade is joined to the second scaling, so the whole takes twice the pulse time: at
    // 0.5 seconds the tick starts to appear after 0.5 and is full after 1.
    Platform::Sequence(this)
        .Append(Tweens::Scale(button, scale * AlbumConfig().PageMoneyPulseScale, seconds))
        .Append(Tweens::Scale(button, scale, seconds))
        .Join(Tweens::Value(0.f, 1.f, seconds, {this, crossFade}))
        .OnComplete({this, finish});
}

void AlbumView::ShowPageWindow(Earned earned) {
    const auto view = UiController->ShowWindow<PageRewardView>(_prefabPageRewardWindow, {.HidePreviousWindows = false});
    view->Init(AlbumConfig().Locate(*earned.page).PageIndex + 1, earned.page->RewardMoney, earned.page->Currency);
    SetControlsActive(true);
    // The block goes before the picture because its window lists the picture's item as well;
    // showing both would present that item twice.
    view->GetComponent<Window>()->Close.Add(this, [this, earned] {
        if (earned.block)
            ShowBlockReward(earned);
        else if (earned.image)
            ShowImageReward(*earned.image);
    });
}

void AlbumView::ShowImageReward(const CollectibleImage& image) {
    PlaySound(Sound::SFX0051_Confetti);
    const auto window = UiController->ShowWindow<Window>(_prefabImageRewardWidow, {.HidePreviousWindows = false});
    window->GetComponent<AlbumImageShowView>()->Init(image, 0, {});
    const auto item = window->GetComponentInChildren<RewardItemView>();
    item->Init(image.RewardItem);
    // Going to see the item closes this window and the album behind it.
    item->OnViewReward.Add(window, &Window::Hide);
    item->OnViewReward.Add(this, &AlbumView::HideWindow);
}

// Expects earned.block to be set. The list of items may be empty, or hold the block's item, the
// picture's, or both in that order.
void AlbumView::ShowBlockReward(Earned earned) {
    std::vector<std::string> rewardIds;
    if (!earned.block->RewardItem.empty())
        rewardIds.push_back(earned.block->RewardItem);
    if (earned.image)
        rewardIds.push_back(earned.image->RewardItem);
    const auto& blocks = AlbumConfig().Blocks;
    // Steps to the next element of the same array, so earned.block must point into the config's
    // Blocks and not to a copy. The last block has no successor and opens 0 pages.
    const int newPages = earned.block == &blocks.back() ? 0 : static_cast<int>(std::next(earned.block)->Pages.size());

    const auto view = UiController->ShowWindow<BlockRewardView>(_prefabBlockRewardWindow);
    view->Init(rewardIds, newPages);
    view->OnViewReward.Add(this, &AlbumView::HideWindow);
    // The list is rebuilt only on closing. The old reward entry was the last, so the new pages
    // take its place and the earlier indices hold: 4 pages and a reward become, with 5 more pages,
    // 9 and a reward, and page 3 is still page 3.
    view->GetComponent<Window>()->Close.Add(this, [this] {
        SetPageSettings();
        UpdatePages();
    });
    // An index equal to the number of blocks means that none is left to collect.
    if (AlbumParams().CurrentBlockIndex(AlbumConfig()) == std::ssize(blocks))
        UiController->ShowWindow(_prefabAlbumCompleteWindow, ShowParams::Popup());
}

}
