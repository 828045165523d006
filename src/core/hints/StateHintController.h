#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Renderer;
}

namespace Tofkin {

class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;

// Something in a room that can draw the child's eye to itself.
class InteractiveHint : public SceneObject {
public:
    // The result ends with the highlight; disposing it cuts the highlight short.
    virtual Subscription ShowHint(float duration) = 0;
};

// Glows up and down again, each over the duration.
class StateHint : public InteractiveHint {
public:
    static void Describe(Fields<StateHint>& fields);

    Subscription ShowHint(float duration) override;

private:
    void SetGlow(float glow);

    // Without one, all the sprites below it glow: a slot's furniture changes.
    Ref<Platform::Renderer> _renderer;
    float _maxValue = 5;
    float _minValue = 0;
};

// Highlights what can be touched in the room, one thing after another, round and round.
class StateHintController : public DependencyObject {
public:
    void Init();
    // Does nothing before Init.
    void RestartHint();
    void StopHint();

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void StartHint();
    Routine Cycle();

    // The room controller that it listens to, with whose scene the hints end.
    Ref<Tofkin::EnvironmentStateController> _rooms;
    Subscription _observerSub;
    Subscription _highlight;
};

}
