#pragma once

#include "presentation/animation/BaseAnimationController.h"

#include <deque>

namespace Tofkin::Character {
class Parametr;
}

namespace Tofkin {

class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;

// An animation by which the pet complains of a need: the flag "Hungry" leads to the state "Body_anim.hungry".
class ParametrAnimation {
public:
    ParametrAnimation(Ref<Character::Parametr> parametr, std::string trigerName, float activateValue,
                      Ref<Qel::Animation::BaseAnimationController> controller);

    // Plays it if the need is critical and the pet isn't following a finger. Calls back at once when it doesn't, and
    // else each time that the state is left.
    void Update(const Action& callback);

private:
    Ref<Character::Parametr> _parametr;
    std::string _trigerName;
    float _activateValue;
    Ref<Qel::Animation::BaseAnimationController> _controller;
    bool _hasLeaveHandler = false;
};

// The pet of one room: shows its mood, and now and then that it is hungry or dirty.
// Scenes::FindComponent finds that of the room which is showing.
class CharacterAnimationController : public Qel::Animation::BaseAnimationController {
public:
    static void Describe(Fields<CharacterAnimationController>& fields);

    // Sets just one of the flags "Tired", "Sad" and "Idle".
    void CheckBaseParametrs();
    void RaiseBodyPartClick() const;

    // Called after each tap on a body part.
    Action BodyPartClick;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void StartParametrTimer();
    void OfferNextParametr();

    std::deque<ParametrAnimation> _parametrAnimations;
    Subscription _animUpdater;
    Subscription _sceneLoads;
};

// An animated companion with no behaviour of its own.
class PetAnimationController : public Qel::Animation::BaseAnimationController {
public:
    static void Describe(Fields<PetAnimationController>& fields);
};

}
