#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin {
class CharacterAnimationController;
class ConfigProviderProxy;
class EnvironmentStateController;
class FingerFollowController;
class GameStateProvider;
}
namespace Tofkin::Environment {
class BedroomLamp;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class Window;
}

namespace Tofkin::Sleeping {

class DayNightShaderController;

// Puts the pet to bed and wakes it at a tap on the lamp, and keeps it out of the other rooms while it sleeps.
// A rested pet switches the light back on, and an exhausted one switches it back off.
class SleepingController : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<SleepingController>& fields);

    // From this Fatigue on, the pet won't go to bed.
    static constexpr float SleepLimit = 80;

    void Init();
    // Each lamp hands itself over when it wakes.
    void SetBedroomLamp(Ref<Environment::BedroomLamp> lamp);

    // Each time that the lamp's light is switched on, also for a new lamp.
    Event<> LightsOn;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Sleeping::DayNightShaderController> DayNightShaderController{this};
    Dependency<Tofkin::FingerFollowController> FingerFollowController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    void LampOnClick();
    void GoSleep();
    void GoAwake();
    void OnFatigueMax();
    void OnAwoke();
    Routine JoinTheChild();

    void OnChangeEnviroment(EnviromentEnum room);
    void EnterBedroom();
    void AddAnimationHandlers();
    void OnFellAsleep();
    void OnRefusedToSleep();
    void OnRefusedToWake();

    void SetFxLight(bool on);
    // The lamp and the room's colours together.
    void SwitchLight(bool on);
    void ShowBedroomWindow();
    void ShowSleepingWindow(Ref<UI::View::Window>& window, const Template& prefab, bool putInHideList);

    // What is shown over the other rooms, and over the bedroom, while the pet sleeps.
    Template _prefabSleepingFX;
    Template _prefabBedroomSleepingFx;
    Ref<UI::View::Window> _sleepingFx;
    Ref<UI::View::Window> _bedroomSleepingFx;

    Ref<Environment::BedroomLamp> _lamp;
    Ref<CharacterAnimationController> _pet;
    // The pet is still answering the last tap.
    bool _click = false;
    bool _animInited = false;
};

}

namespace Tofkin {
using Sleeping::SleepingController;
}
