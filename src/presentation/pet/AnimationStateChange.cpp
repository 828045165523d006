/*
 * Keeps hold of the showing room's pet for the classes derived from it, and switches a permission
 * on and off as a pet's animator enters and leaves listed states. At a room change the new pet is
 * looked up before the derived class hears of the change. The setters and CharTransform check for
 * a pet themselves, so callers needn't.
 */
#include "presentation/pet/AnimationStateChange.h"

#include "core/EnvironmentStateController.h"
#include "presentation/pet/CharacterAnimationController.h"

namespace Tofkin {

void AnimationStateChange::Init() {
    // Init subscribes but doesn't look for a pet itself, so StartVirtual can't count on
    // _baseController being set.
    EnvironmentStateController->ChangeEnviroment.Add(this, [this](EnviromentEnum room) {
        _baseController = Scenes::FindComponent<CharacterAnimationController>();
        OnChangeEnviroment(room);
    });
    StartVirtual();
}

void AnimationStateChange::SetHandlerSafe(const std::string& state, bool value) {
    // Bools go through Handler, while the floats and ints below go straight to the Animator.
    if (_baseController)
        _baseController->Handler[state] = value;
}

void AnimationStateChange::SetHandlerSafe(const std::string& state, float value) {
    if (_baseController)
        _baseController->Animator()->SetFloat(state, value);
}

void AnimationStateChange::SetHandlerSafe(const std::string& state, int value) {
    if (_baseController)
        _baseController->Animator()->SetInteger(state, value);
}

Ref<Node> AnimationStateChange::CharTransform() const {
    return _baseController ? Ref<Node>(_baseController->GetNode()) : Ref<Node>();
}

void AnimationStateChange::OnChangeEnviroment(EnviromentEnum) {
    Log::Info("[AnimationStateChange]: Eniroment Change");
}

void AnimationAllowState::Describe(Fields<AnimationAllowState>& fields) {
    fields.Add("_states", &AnimationAllowState::_states);
}

void AnimationAllowState::Start() {
    const auto pet = GetComponent<CharacterAnimationController>();
    if (!pet)
        return;
    auto& handler = pet->Handler;
    for (const std::string& path : _states) {
        const auto enter = [this, path] {
            _currentStateEnterName = path;
            SetAllowed(true);
        };
        // In a cross-fade the next state is entered before this one is left.
        const auto leave = [this, path] {
            // With A and B both listed, going from A to B stores B first. The leave handler of A
            // then finds another name and keeps the permission.
            if (_currentStateEnterName != path)
                return;
            _currentStateEnterName.clear();
            SetAllowed(false);
        };
        handler.AddEnterHandler(path, {this, enter});
        handler.AddLeaveHandler(path, {this, leave});
    }
}

}
