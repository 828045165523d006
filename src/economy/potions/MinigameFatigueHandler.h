#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class ConfigProviderProxy;
class FastUsageController;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Minigames {

// Stands between the child and a minigame while the pet is too tired or in bed, and offers the energy potion.
class MinigameFatigueHandler : public DependencyObject {
public:
    // Runs the action now, or after a tap on the potion that leaves the pet with enough energy.
    void CheckFatgue(Action action);

    float FatigueValue() const;
    int FatigueHintCritValue() const;

private:
    bool HasEnergy() const { return FatigueValue() > static_cast<float>(FatigueHintCritValue()); }

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::Ui::UiController> Controller{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::FastUsageController> FastUsageController{this};
};

}

namespace Tofkin {
using ::Minigames::MinigameFatigueHandler;
}
