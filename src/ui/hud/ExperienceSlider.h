#pragma once

#include "base/di/Dependency.h"
#include "platform/tween/Tween.h"

#include <deque>

namespace Platform {
class Slider;
}
namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class MapController;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::UI::View::Experience {

// The experience bar, 0 to 100. Each change is a step; steps run one after another, gathering speed. One that fills the
// bar for a new level holds up the rest until that level has been presented.
class ExperienceSlider : public SceneObject {
public:
    static void Describe(Fields<ExperienceSlider>& fields);

    float Value() const;
    // At once, without a step.
    void SetValue(float percent);

    void ExpChanged(float newValPersent) { AddIncreaseToQueue({newValPersent, NewLevelState::None}); }
    void LevelIncreased() { AddIncreaseToQueue({100, NewLevelState::NewLevel}); }
    // Ends the step at the head of the queue: call it when a new level has been presented.
    void ContinueIncreases();
    // In one of the four rooms, with no window in the way.
    bool CanGetNewLevel() const;

    // A full bar has been accepted as a new level.
    Event<> NewLevelSubject;
    // At the end of every step.
    Event<> ExpStapSubject;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::MapController> MapController{this};

private:
    // NewLevel is a full bar that waits to be accepted.
    enum class NewLevelState { None, NewLevel, Received };
    struct Increase {
        float percent;
        NewLevelState state;
    };

    void Start() override;
    void AddIncreaseToQueue(Increase step);
    void Run(Increase step);
    void OnCompletedIncrease();
    void TryIncreaseLevel();

    Ref<Platform::Slider> _slider;
    NewLevelState _newLevelState = NewLevelState::None;
    std::deque<Increase> _increases;
    // Percent a second.
    float _velocity = 0;
    Tween _step;
    Subscription _pendingLevel;
};

}

namespace Tofkin {
using UI::View::Experience::ExperienceSlider;
}
