#pragma once

#include "presentation/pet/AgeSlot.h"
#include "presentation/pet/AnimationStateChange.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin {

class ConfigProviderProxy;
class LevelController;

// Makes the pet older at the levels that say so, and shows its age in every room. Init it before the level-up flow,
// which reads Experience::IncreasedAge on the same signal.
class AgeController : public AnimationStateChange {
public:
    static constexpr int AgeMin = 1;
    static constexpr int AgeMax = 6;

    int Age() const;
    // In the player's language.
    std::string GetSizeName() const;

    // Gives the pet the looks of its age, and stands it on that age's spot.
    void ApplyCurrentAge(EnviromentEnum enviroment);
    // Ten seconds in the room Grow, with every window hidden; the action runs just before the room changes back.
    // A startAge of 0 means a year ago.
    void ShowGrowUpAnimation(Action action, int startAge);
    // Grows straight to that age, even one outside the six.
    void UsePotion(float age);

    // Where the pet stands.
    Ref<AgeSlot> CurrentSlot;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::LevelController> LevelController{this};
    Dependency<Ui::UiController> UiController{this};

private:
    void StartVirtual() override;
    void OnChangeEnviroment(EnviromentEnum room) override { ApplyCurrentAge(room); }
    void SetAge(int levelVal);
};

}
