/*
 * Drives the level map: it draws the path for a level, plays the move to a new one and runs the
 * sliding panel. MapView passes itself to Init, which must come first because the other methods
 * use the stored view. GetLevel draws the path as it was one level earlier, lets the bear jump,
 * moves the clouds if a stage was completed, then hides the map and opens the reward window.
 * OnLevelGetEnded is raised when that window closes.
 */
#include "core/levels/MapController.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/levels/GetLevelView.h"
#include "core/levels/GettingLevelController.h"
#include "core/levels/LevelsConfig.h"
#include "core/levels/MapView.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "presentation/pet/AgeController.h"
#include "ui/UiController.h"
#include "ui/widgets/ToggleWithClick.h"
#include "ui/windows/EditNameController.h"

namespace Tofkin {

namespace {
constexpr float BearJumpPower = 40;
}

void MapController::Init(Ref<MapView> view) {
    _mapView = view;
    _window = view->GetComponent<StandartWindow>();
    ShowPath(GameStateProvider->CurrentLevel());
    for (const Ref<MapButtonView>& button : view->Buttons) {
        button->Button->interactable = true;
        // Level 1 is where the pet starts, so it has no reward to preview.
        if (const int level = button->Level; level != 1)
            button->Button->onClick.Add(this, [=, this] { Preview(level); });
    }
    InitPanel();
    InitInfo(view->InfoView);
}

// The order of the first three calls matters: the content's height is taken from where the clouds
// hang, and centring uses that height.
void MapController::ShowPath(int level) {
    SetCloudPosition(level);
    SetContentSize();
    CenterCurrentLevelButton(level);
    SetBearPos(level);

    const Config::LevelsConfig& config = ConfigProviderProxy->LevelConfig();
    for (const Ref<MapButtonView>& button : _mapView->Buttons) {
        const bool reached = button->Level <= level;
        button->SetMarkerActive(button->Level == level);
        button->SetTextLevelColor(reached ? config.ColorTextReceived : config.ColorTextNonReceived);
        button->SetBgReceived(reached);
        InitChests(*button, reached);
    }
}

void MapController::InitChests(MapButtonView& button, bool reached) const {
    if (button.Level == 1)
        return;
    std::vector<Platform::Picture> icons;
    // A reached level, or one without a row, leaves the list empty, which hides the three chest
    // images.
    if (const Config::Level* row = ConfigProviderProxy->LevelConfig().Find(button.Level); row && !reached)
        icons = row->ChestIcons;
    // Empty entries must go before counting: one empty and one real picture show the single chest,
    // two real ones show the pair. From a longer list, the first two are used.
    std::erase(icons, Platform::Picture());
    const auto show = [&](Platform::Image& chest, bool shown, size_t icon) {
        chest.GetNode().SetActive(shown);
        if (shown)
            chest.picture = icons[icon];
    };
    show(*button.SingleChest, icons.size() == 1, 0);
    show(*button.FirstChest, icons.size() > 1, 0);
    show(*button.SecondChest, icons.size() > 1, 1);
}

// The number of borders at or below the level is the index of the stage. With borders 5 and 10,
// level 4 gives root 0, level 5 gives root 1 and level 10 gives root 2. The map therefore needs
// one root more than there are borders, or at() throws.
Ref<Node> MapController::GetCloudRoot(int level) const {
    const std::vector<int> borders = ConfigProviderProxy->LevelConfig().GetBorderLevelValues();
    return _mapView->CloudRoots.at(std::ranges::count_if(borders, [=](int border) { return border <= level; }));
}

void MapController::SetCloudPosition(int level) {
    // Keeping the local pose gives the clouds the same offset from whichever root they hang on.
    _mapView->Clouds->SetParent(GetCloudRoot(level), Platform::Keep::LocalPose);
}

// The path ends at the clouds.
void MapController::SetContentSize() {
    Node& content = *_mapView->ScrollRect->content;
    content.SetSizeDelta({content.SizeDelta().x, _mapView->Clouds->Parent()->AnchoredPosition().y});
}

void MapController::SetBearPos(int level) {
    _mapView->Bear->SetPosition(_mapView->ButtonOf(level).BearPosition->Position());
}

void MapController::CenterCurrentLevelButton(int level) {
    Node& content = *_mapView->ScrollRect->content;
    const float screen = UiController->CanvasSize().y;
    const float half = content.SizeDelta().y / 2;
    const float centred = screen / 2 - _mapView->ButtonOf(level).GetNode().AnchoredPosition().y + half;
    // Keeps the screen within the path. With a screen of 1000 and a content of 3000, a button at
    // 1200 gives 500 - 1200 + 1500 = 800. A button at 100 would give 1900 and is held at 1500, the
    // bottom end; one at 2900 would give -900 and is held at -500, the top end.
    content.SetAnchoredPosition({content.AnchoredPosition().x, std::max(std::min(centred, half), screen - half)});
}

void MapController::Preview(int level) {
    // The map stays open behind the preview and hides once the reward is watched there.
    GettingLevelController->ShowRewardWindow(level)->OnWatchReward.Add(_window, &Window::Hide);
}

// The level must be at least 2, because the button of the level below is needed too. The close
// button, the panel and the touches are shut off first, so that nothing interrupts the animation.
void MapController::GetLevel(int level) {
    _window->CanHide = false;
    if (const Ref<Platform::Button> close = _window->CloseButton())
        close->GetNode().SetActive(false);
    _mapView->OptionsPanel->SetActive(false);
    _mapView->Fader->SetActive(true);

    // The pet may be further on already, when one gain brought several levels.
    ShowPath(level - 1);
    // ShowPath centred the level below; the view should rest on the button where the bear lands.
    CenterCurrentLevelButton(level);

    MapButtonView& next = _mapView->ButtonOf(level);
    InitChests(next, true);
    _mapView->ButtonOf(level - 1).FadeMarker(false, BearJumpDuration);
    next.FadeMarker(true, BearJumpDuration);
    next.SetTextLevelColor(ConfigProviderProxy->LevelConfig().ColorTextReceived, BearJumpDuration);
    next.SetBgReceived(BearJumpDuration);

    const auto landed = [=, this] {
        // The roots differ just when this level is a border. With a border at 5, reaching 5 moves
        // the clouds and reaching 6 does not.
        if (GetCloudRoot(level) == GetCloudRoot(level - 1))
            HideWindowAndShowLevelReward(level);
        else
            MoveCloudToNextPosition(level);
    };
    Tweens::Jump(_mapView->Bear, next.BearPosition->Position(), BearJumpPower, 1, BearJumpDuration)
        .OnComplete({this, landed});
}

void MapController::MoveCloudToNextPosition(int level) {
    const Ref<Node> clouds = _mapView->Clouds;
    // ShowPath left the clouds on the old root. Moving them by the distance between the two roots
    // brings them to the same offset from the new one, where they are attached on arrival. The
    // scroll height is not updated here; that waits for the next ShowPath.
    const Vec3 way = GetCloudRoot(level)->Position() - GetCloudRoot(level - 1)->Position();
    const auto arrived = [=, this] {
        clouds->SetParent(GetCloudRoot(level));
        HideWindowAndShowLevelReward(level);
    };
    Tweens::Move(clouds, clouds->Position() + way, CloudMoveDuration).OnComplete({this, arrived});
}

void MapController::HideWindowAndShowLevelReward(int level) {
    _window->Hide();
    GettingLevelController->ShowRewardWindow(level)->GetComponent<Window>()->Close.Add(this, [=, this] {
        // Raised before the window for the last level is opened, so listeners run first.
        OnLevelGetEnded.Raise();
        if (level == ConfigProviderProxy->LevelConfig().MaxLevel().LevelVal)
            UiController->ShowWindow(
                PrefabProviderProxy->PrefabProvider().LastLevelView,
                {.ChangeStateToEmpty = false, .HidePreviousWindows = false, .AllowReplayKit = true});
    });
}

void MapController::InitPanel() {
    // The controller serves one map window after another, and a flag left over from the previous
    // one would keep SetState from sliding the new panel open.
    _panelOpen = false;
    _mapView->PanelCloseButton->onClick.Add(this, &MapController::HidePanel);
    _mapView->BarHideFader->onClick.Add(this, &MapController::HidePanel);
    _mapView->OptionsButton->OnClick.Add(this, [this] { SetState(MapState::Options); });
    _mapView->InfoButton->OnClick.Add(this, [this] { SetState(MapState::Info); });
}

void MapController::InitInfo(Ref<MapInfoView> info) {
    const std::string bonus = fmt::format("{:g}", GameStateProvider->Experience().Bonus);
    info->BonusText->Localize(bonus);
    info->XpBonus->text = bonus;
    info->Level->text = std::to_string(GameStateProvider->CurrentLevel());
    info->Size->text = AgeController->GetSizeName();
    info->Stickers->text = fmt::format("{}/{}", GameStateProvider->GameState().AlbumParams.StickerCount(),
                                       ConfigProviderProxy->AlbumConfig().GetSlots().size());
    info->Name->text = GameStateProvider->Name();
    // Registered under the info view, not the controller, because the label it writes to belongs
    // to that view.
    GameStateProvider->NameSubject.Subscribe(info, [info](const std::string& name) { info->Name->text = name; });
    info->NameEditButton->onClick.Add(this, [this] { EditNameController->ShowNameEditPanel(); });
}

// Switching tabs on an open panel does not slide it again. If the panel cannot open because it is
// still moving, _panelOpen stays false and neither toggle lights up.
void MapController::SetState(MapState state) {
    if (!_panelOpen)
        SlidePanel(true);
    _mapView->OptionsButton->SetOn(_panelOpen && state == MapState::Options);
    _mapView->InfoButton->SetOn(_panelOpen && state == MapState::Info);
    _mapView->OptionsTab->SetActive(state == MapState::Options);
    _mapView->InfoTab->SetActive(state == MapState::Info);
}

void MapController::HidePanel() {
    _mapView->OptionsButton->SetOn(false);
    _mapView->InfoButton->SetOn(false);
    SlidePanel(false);
}

void MapController::SlidePanel(bool open) {
    if (_tween.IsPlaying())
        return;
    // Holds the direction of the latest slide, so it changes as the movement starts and not when
    // it ends.
    _panelOpen = open;
    _mapView->PanelCloseButton->GetNode().SetActive(open);
    _mapView->BarHideFader->GetNode().SetActive(open);
    _tween = Tweens::AnchoredMove(_mapView->OptionsPanel, Tweens::Axis::Y, open ? _mapView->EndPos : _mapView->StartPos,
                                  _mapView->MoveTime);
}

}
