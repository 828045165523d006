#pragma once

#include "base/di/Dependency.h"
#include "platform/input/Pointer.h"

namespace Platform {
class Collider;
}
namespace Qel::Animation {
class BaseAnimationController;
}

namespace Tofkin {

// The base of the places on the pet that answer a finger.
class BodyAnimationController : public SceneObject {
protected:
    // What all of them share. Each one that starts clears it.
    struct Taps {
        Ref<BodyAnimationController> PrevClick;
        // While set, no body part answers.
        bool Block = false;
    };

    void Start() override;

    Ref<Qel::Animation::BaseAnimationController> BaseController;
};

// A body part that answers taps by setting its flags in turn.
class BodyPartAnimation : public BodyAnimationController, public Platform::IPointerClickHandler {
public:
    static void Describe(Fields<BodyPartAnimation>& fields);

    void OnPointerClick(const Platform::PointerEvent& event) override;

private:
    void Start() override;
    void Update() override;

    // If given, the part can be touched only while this flag is on; with _invert, only while it is off.
    std::string _activation;
    bool _invert = false;
    // The next one first.
    std::vector<std::string> _params;
    Ref<Platform::Collider> _collider;
};

// Beside a body part: a run of taps on it starts a longer animation, during which no part answers.
class ContinueAnimation : public BodyAnimationController {
public:
    static void Describe(Fields<ContinueAnimation>& fields);

    void CheckContinue(const BodyAnimationController& tapped);

private:
    void SetPlaying(bool playing);

    // The taps that must follow the first.
    int _tapCount = 3;
    // The flag that starts the animation, its state's full path, and the flag that is on while it plays.
    std::string _continueTrigger;
    std::string _continueStateName;
    std::string _continueStateTrigger;
    int _currentTapCount = 0;
    bool _hasHandlers = false;
};

}
