#pragma once

#include "base/di/Dependency.h"
#include "platform/tween/Tween.h"

namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class StandartWindow;
}

namespace Tofkin {

class AgeController;
class ConfigProviderProxy;
class EditNameController;
class GameStateProvider;
class GettingLevelController;
class MapButtonView;
class MapInfoView;
class MapView;
class PrefabProviderProxy;

// The tabs of the map's panel.
enum class MapState { None, Options, Info };

// Runs whichever map window is open: a path of levels whose later stages lie under clouds, and a sliding panel. A tap
// on a level previews its reward.
class MapController : public DependencyObject {
public:
    static constexpr float BearJumpDuration = 2;
    static constexpr float CloudMoveDuration = 1;

    void Init(Ref<MapView> view);
    // The bear jumps to that level from the one below; then the map gives way to the reward window.
    void GetLevel(int level);

    // The reward window that GetLevel led to has closed.
    Event<> OnLevelGetEnded;

    Dependency<Tofkin::GettingLevelController> GettingLevelController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::EditNameController> EditNameController{this};
    Dependency<Tofkin::AgeController> AgeController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

private:
    // As it looks to a pet of that level.
    void ShowPath(int level);
    void InitChests(MapButtonView& button, bool reached) const;
    Ref<Node> GetCloudRoot(int level) const;
    void SetCloudPosition(int level);
    void SetContentSize();
    void CenterCurrentLevelButton(int level);
    void SetBearPos(int level);
    void Preview(int level);

    void MoveCloudToNextPosition(int level);
    void HideWindowAndShowLevelReward(int level);

    void InitPanel();
    void InitInfo(Ref<MapInfoView> info);
    void SetState(MapState state);
    void HidePanel();
    // Ignored while the panel is moving.
    void SlidePanel(bool open);

    Ref<MapView> _mapView;
    Ref<UI::View::StandartWindow> _window;
    bool _panelOpen = false;
    Tween _tween;
};

}
