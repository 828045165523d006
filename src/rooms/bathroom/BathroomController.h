#pragma once

#include "core/Enums.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/bathroom/BathroomConfig.h"
#include "ui/windows/Window.h"

#include <set>

namespace Tofkin {
class CharacterAnimationController;
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Bathroom {

using ::Config::TofkinConfig::Coins::CoinsReward;

class DraggableObject;
class SoapsudsPlace;

// The button that leads from the bath or the washbasin back to the bathroom.
class SubstateExitWindow : public StandartWindow {
public:
    static void Describe(Fields<SubstateExitWindow>& fields) { fields.Base<StandartWindow>(); }
};

// Throws a handful of coins into the air. It pays nothing.
class CoinsSpawner : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<CoinsSpawner>& fields);

    void SpawnCoins(CoinsReward::Type rewardType);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    Routine Throw(CoinsReward::Type rewardType);

    Template _coinPrefab;
};

// Lays out new tools on each visit to the washbasin or the bath, and pays for each tool's first job in a game scene.
class BathroomController : public SceneObject {
public:
    static void Describe(Fields<BathroomController>& fields);

    // After the furniture's Init: the shower comes with the tub.
    void Init();

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

private:
    void OnChangeEnvironment(EnviromentEnum room);
    void ShowBackButton();
    void EnterWath();
    void EnterBath();
    void TidyUp();

    void OnBodyPartClickBath();
    // The first claim uses the reward up, even if it comes to nothing.
    void OnRewardClaimed(CoinsReward::Type rewardType, float purityDiff);

    Ref<Node> _bathInventoryPlace;
    Ref<Node> _wathInventoryPlace;
    Template _soapPrefab;
    Template _showerFxPrefab;
    Template _cleanerPrefab;
    Template _brushPrefab;

    std::vector<Ref<DraggableObject>> _tools;
    Ref<CoinsSpawner> _coinsSpawner;
    Ref<SoapsudsPlace> _soapsudsPlace;
    Ref<CharacterAnimationController> _character;
    Ref<Window> _backButton;
    std::set<CoinsReward::Type> _isRewardGiven;
};

}

namespace Tofkin {
using Bathroom::BathroomController;
}
