#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Tofkin::Sleeping {
class SleepingController;
}
namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::InteractiveBird {

class IBirdActionable;

// Sends visitors into its room while that is showing: a pause from config/visiting-birds, a visit, and the next pause
// once that visit is complete. The first visit is chosen by chance, and the others follow in turn.
class InteractiveBirdsController : public SceneObject {
public:
    static void Describe(Fields<InteractiveBirdsController>& fields);

    int EventsCount() const { return static_cast<int>(_eventPrefabs.size()); }
    // Starts that visit now.
    void CallEvent(int index);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Ui::UiController> UiController{this};

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual int ChooseEvent();

    // The visitors who are here, by the index of their template.
    std::map<int, Ref<IBirdActionable>> _events;
    // Ends when the room is left.
    Subscription _whileShown;

private:
    void CheckTemplates() const;
    void OnEnvironmentStateChanged(EnviromentEnum state);
    void LaunchTimer();
    void BirdEvent();
    bool CanCallEvent() const;
    void MuteSounds(bool isMuted);
    void DestroyBirdEvent(int index);

    std::vector<Template> _eventPrefabs;
    std::optional<int> _event;
    int _eventPause = 0;
    Subscription _timer;
};

// Its three templates are the visitor of a waking pet, that of a sleeping one, and the latter as it is found on coming
// back into the room.
class BedroomBirdsController : public InteractiveBirdsController {
public:
    Dependency<Sleeping::SleepingController> SleepingController{this};

private:
    enum { ForAwake, ForAsleep, StillAsleep };

    void OnEnable() override;
    void OnDisable() override;
    int ChooseEvent() override;
    void OnLampClicked();

    bool _isSleepingBirdSleep = false;
    // A bird has been sent off since the last choice.
    bool _isBirdRun = false;
};

}
