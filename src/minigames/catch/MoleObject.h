#pragma once

#include "presentation/animation/BaseAnimationController.h"

namespace Platform {
class Image;
}

namespace Qel::Pindle {

// A figure whose animator has one of a set of flags on at a time.
class ControllerSkeletalAnimation : public Animation::BaseAnimationController {
public:
    static void Describe(Fields<ControllerSkeletalAnimation>& fields);

    void SetFlags(std::vector<std::string> flags) { _flags = std::move(flags); }
    void ClearAnimation();
    // An empty flag only clears.
    virtual void StartAnimation(const std::string& flag);

private:
    std::vector<std::string> _flags;
};

// The mole's figure. It fires a shot along a path when its animator's StateAnimationEvent says so.
class CatchEnemy : public ControllerSkeletalAnimation {
public:
    static void Describe(Fields<CatchEnemy>& fields);

    // Also takes the shot back.
    void StartAnimation(const std::string& flag) override;

private:
    void Start() override;
    void Shoot();

    Ref<Node> _bump;
    Ref<Node> _bumpStart;
    std::vector<Ref<Node>> _bumpPath;
    float _bumpScale = 2;
    float _bumpScaleDuration = 0;
    float _bumpDuration = 2;
};

// What pops up from one hole: a mole to be hit, or a civilian to be spared. Its button calls the command Hit.
class MoleObject : public SceneObject {
public:
    static void Describe(Fields<MoleObject>& fields);

    // For all holes: a throw has hit the figure; a mole has got away.
    static Event<Ref<MoleObject>>& Catched();
    static Event<Ref<MoleObject>>& Missed();

    // During the freeze it is always a mole.
    void Appear(bool civilFrize);
    // Throws something at a figure that is up. It counts if the figure is still there when it lands.
    void Hit();
    // Rises or sinks.
    void ChangeVisibleItem(bool isVisible);
    void ChangeRaycastTarget(bool isVisible);

    // Up, or on the way there.
    bool IsVisible() const { return _isVisible; }
    bool IsMole = true;

private:
    Ref<ControllerSkeletalAnimation> Figure() const;
    void OnThrowLanded();
    Routine StayUp();
    Routine SinkAfter(float seconds);

    Ref<CatchEnemy> _enemy;
    // Optional.
    Ref<ControllerSkeletalAnimation> _civil;
    float _civilPercent = 0;
    Ref<Node> _startPoint;
    Ref<Node> _endPoint;
    // Seconds: to rise or sink; up untouched; before sinking when hit, and when missed.
    float _appearTime = 0.5f;
    float _disapearTime = 0;
    float _hitTime = 2.5f;
    float _missedTime = 2.5f;
    // The thing that is thrown, where it lands, and the seconds of its flight and of its growth.
    Ref<Node> _myBumb;
    Ref<Node> _enemyHitPoint;
    Ref<Node> _civilHitPoint;
    float _myBumbMoveTime = 0.5f;
    float _myBumbScaleTime = 2;

    bool _isVisible = false;
    // Fully up, and neither hit nor missed yet.
    bool _isActive = false;
    RoutineHandle _dissapearTimer;
};

// A hole, which knows the figure in it.
class Hole : public Component {
public:
    Ref<Pindle::MoleObject> MoleObject;

private:
    void Start() override { MoleObject = GetComponentInChildren<Pindle::MoleObject>(); }
};

}
