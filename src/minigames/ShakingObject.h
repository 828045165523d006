#pragma once

#include "minigames/MinigameWidgets.h"
#include "platform/animation/Animator.h"

namespace Qel::Pindle {

// Tells when an animator's state has reached a point: once for each visit, and at the latest when the state is left.
class StateAnimationEvent : public Platform::StateBehaviour {
public:
    using StateEvent = Event<Ref<Platform::Animator>, Platform::AnimatorStateInfo, int>;

    static void Describe(Fields<StateAnimationEvent>& fields);

    // The one that woke last, and its transition length.
    static inline Ref<StateAnimationEvent> Instance;
    static float TransitionDuration() { return Instance->_transitionDuration; }

    void Awake() override { Instance = this; }
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;

    std::string AnimationName;
    Event<Ref<Platform::Animator>> AnimationEventFrameReached;
    StateEvent StateEnter;
    StateEvent StateExit;

private:
    void Reach(Platform::Animator& animator);

    // In lengths of the state.
    float _frameToRaiseEvent = 0;
    float _transitionDuration = 0;
    bool _frameReached = false;
};

// Shakes its node, and puts it back. A curve gives the move in each physics step; each axis may go without one.
class ShakingObject : public Component {
public:
    static void Describe(Fields<ShakingObject>& fields);

    // Starts a shake with these factors on the curves. During a shake it only changes the factors.
    void IsShakingCamera(float koeffScaleX, float koeffScaleY, float koeffScaleZ);

private:
    using CurveAsset = std::shared_ptr<const Tofkin::Minigames::StorableAnimationCurve>;

    void FixedUpdate() override;

    CurveAsset _shakingCameraCurveX;
    CurveAsset _shakingCameraCurveY;
    CurveAsset _shakingCameraCurveZ;

    Vec3 _koeffScale{1};
    Vec3 _defaultPos{0};
    float _timeShakingCamera = 0;
    bool _isShakingCamera = false;
};

}
