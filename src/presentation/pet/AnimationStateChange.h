#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Tofkin {

class CharacterAnimationController;
class EnvironmentStateController;
class GameStateProvider;

// The base of whatever acts on the pet from outside. Each room has its own pet, so it looks again at each room change.
class AnimationStateChange : public SceneObject {
public:
    void Init();

    // These set a parameter of the pet's animator, and do nothing while there is no pet.
    void SetHandlerSafe(const std::string& state, bool value);
    void SetHandlerSafe(const std::string& state, float value);
    void SetHandlerSafe(const std::string& state, int value);
    // Empty while there is no pet.
    Ref<Node> CharTransform() const;

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

protected:
    // Runs at the end of Init.
    virtual void StartVirtual() {}
    // Runs once the new room's pet is known.
    virtual void OnChangeEnviroment(EnviromentEnum room);

    Ref<CharacterAnimationController> _baseController;
};

// The base of what the pet allows only while it is in certain animator states. It goes on the pet.
class AnimationAllowState : public SceneObject {
public:
    static void Describe(Fields<AnimationAllowState>& fields);

protected:
    virtual void SetAllowed(bool allowed) = 0;

    // Full paths.
    std::vector<std::string> _states;

private:
    void Start() override;
    // The answer is shared with the pets of the other rooms, which have given theirs meanwhile.
    void OnEnable() override { SetAllowed(!_currentStateEnterName.empty()); }

    // Empty once that state has been left.
    std::string _currentStateEnterName;
};

}
