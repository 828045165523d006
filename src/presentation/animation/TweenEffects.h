#pragma once

#include "presentation/animation/BaseAnimationController.h"
#include "presentation/animation/IEffect.h"

namespace Platform {
class Image;
}

// Small effects that content can put on any node.
namespace Qel::Wozzle::Animation {

// For an animator with the bool "Action" and the state "Base Layer.Action": plays that state once.
class SingleActionAnimationController : public Qel::Animation::BaseAnimationController {
public:
    static void Describe(Fields<SingleActionAnimationController>& fields);

    static constexpr auto ActionState = "Base Layer.Action";

    void Play();
    void Stop() { Handler["Action"] = false; }

    Action OnAnimationStart;

private:
    void Init() override;
};

// The controller on its node as an effect. A callback stays, and runs at the end of every later action too.
class SingleAnimationEffect : public SceneObject, public IEffect {
public:
    void Play(Action onAnimationEnd) override;

private:
    void Start() override;

    Ref<SingleActionAnimationController> _anim;
};

// Fades the image on its node in fixed steps, slowly at first. It is enabled only while it fades.
class TweenAlpha : public Component {
public:
    static void Describe(Fields<TweenAlpha>& fields);

    // From the image's first alpha to the target.
    void Play() { StartRoutine(Fade(false)); }
    // Back to the first alpha, which becomes the target for good.
    void PlayReverse() { StartRoutine(Fade(true)); }
    // For this fade and all later ones.
    void OnComplete(Action callback) { _callback = std::move(callback); }

private:
    void Start() override;
    void FixedUpdate() override;
    Routine Fade(bool reverse);

    float _toAlpha = 0;
    float _tweenTime = 1;
    float _tweenDelay = 0;

    Ref<Platform::Image> _image;
    Color _initialColor;
    Action _callback;
    float _fromAlpha = 0;
    // Progress, 0 to 1.
    float _time = 0;
};

// Moves its node to a place, and back to where the last such move began. On a canvas the places are anchored.
class TweenPosition : public Component {
public:
    static void Describe(Fields<TweenPosition>& fields);

    void Tween();
    void TweenBack() { MoveTo(_initialPosition); }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsOnCanvas() const;
    void MoveTo(Vec3 position);

    Vec3 _toPosition{0};
    float _tweenTime = 1;
    float _tweenDelay = 0;
    bool _tweenOnEnable = false;
    bool _resetOnDisable = false;

    Vec3 _initialPosition{0};
};

// Gives its node another's world position and rotation and local scale, every frame.
class ApplyTransform : public Component {
public:
    static void Describe(Fields<ApplyTransform>& fields);

    Ref<Node> Origin;

private:
    void Start() override;
    void Update() override;
};

}
