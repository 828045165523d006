#pragma once

#include "presentation/animation/IEffect.h"

namespace Qel::Animation {

// Swings a node, such as a door or a lid, open and shut in half a second.
class AnimationRotation : public Component, public Wozzle::Animation::IEffect {
public:
    static void Describe(Fields<AnimationRotation>& fields);

    // Called at the end of each swing that Play(isOpen) starts.
    void SetCallback(Action callback) { _callback = std::move(callback); }
    void Play(bool isOpen);
    // Swings the way it was last told to; at first, open.
    void Play(Action onAnimationEnd) override;

private:
    void Start() override;

    Ref<Node> _component;
    Vec3 _deltaRotation{0};
    Vec3 _beginRotation{0};
    Vec3 _endRotation{0};
    Vec3 _currentTween{0};
    Action _callback;
};

}
