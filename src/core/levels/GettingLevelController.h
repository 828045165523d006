#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class GetLevelView;
}

namespace Tofkin {

class AgeController;
class ConfigProviderProxy;
class GameStateProvider;
class LevelController;
class MapController;
class PrefabProviderProxy;

// Presents each level as its reward is given: the grow-up scene if the pet got older, then the jump on the map.
class GettingLevelController : public SceneObject {
public:
    // After the age controller's.
    void Init();
    // Of any level, reached or not.
    Ref<UI::View::GetLevelView> ShowRewardWindow(int lvl);

    Dependency<Tofkin::LevelController> LevelController{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<PrefabProviderProxy> PrefabProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::MapController> MapController{this};
    Dependency<Tofkin::AgeController> AgeController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void OnNext(int lvl);
    void NewLevelAction(int lvl);
};

}
