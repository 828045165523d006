#pragma once

#include "platform/physics/Collider.h"
#include "presentation/animation/AnimatorStateHandler.h"
#include "rooms/bathroom/DraggableObject.h"

namespace Platform {
class ParticleSystem;
}
namespace Tofkin::Enviroment {
class CleanEffect;
}

namespace Tofkin::Bathroom {

class Cleaner;
class FaceObject;
class FaceObjectsPlace;

// Marks a collider in contact with which the washbasin's tools do nothing.
class Obstacle : public Component {};

// A washbasin tool's probe: knows whether it is on the face.
class WathSweeper : public Component, public Platform::ITriggerListener {
public:
    bool IsUnderFace() const { return _isUnderFace && _obstacles == 0; }
    // For when the face's colliders are switched off, which raises no exit.
    void LeaveFace() { _isUnderFace = false; }

private:
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    bool _isUnderFace = false;
    int _obstacles = 0;
};

// A tool of the washbasin. Each restores one half of the face's purity, and ignores fingers while the other is held.
// Outside the tutorial it stands still until it has been used.
class WathRotatableObject : public RotatableObject {
public:
    static void Describe(Fields<WathRotatableObject>& fields);

    void KillInitSequenceTutor() { KillInitSequence(); }
    // These take its present pose as the one to return to.
    void SetReturnPos() { _retPos = GetNode().Position(); }
    void SetReturnRotation() { _retRotation = MeshTransform->LocalEuler(); }

protected:
    void Init(InitType initType) override;
    bool IgnoresFinger() const override { return _partner && _partner->IsActive(); }
    void OnPickedUp() override;
    void OnCarried(const Platform::PointerEvent& event) override;
    void OnLetGo() override;
    Tween GetInitSequence(Ref<Node> obj, Vec3 startPos) override;

    // Its job is to fill its half of the purity, from that value.
    void TakeHalf(float& half, float value);
    // One step of the job, paid with experience. True when that was the last.
    bool Restore(const Subject<float>& half, int purityStep);
    // Sparkles if the other half is full too.
    void FinishJob();
    void SetParticles(bool playing);

    Ref<WathSweeper> _sweeper;
    Ref<Platform::ParticleSystem> _particles;
    Ref<WathRotatableObject> _partner;
    Ref<FaceObjectsPlace> _faceObjectsPlace;
    float _experience = 0;
    // What there was to restore when it was made, and what is left of that.
    int _startPurity = 0;
    int _leftToRestore = 0;

private:
    // The lowest local y to which it is dragged.
    float _borderY = 0;
    Vec3 _retPos{0};
    Vec3 _retRotation{0};
    Vec3 _idleRotate{0};
    Ref<Node> _shadow;
    float _dragShiftZ = 0;

    Ref<Enviroment::CleanEffect> _cleanEffect;
    bool _emitting = false;
};

// Cleans the nose step by step, as it is rubbed over the face.
class Brush : public WathRotatableObject {
public:
    static void Describe(Fields<Brush>& fields);

    void Init(const BathroomConfig& config, RewardClaim rewardCallback);
    void GiveCleaner(Ref<Cleaner> cleaner);

private:
    using WathRotatableObject::Init;
    void OnCarried(const Platform::PointerEvent& event) override;
    void OnLetGo() override;
    void SetScrubbing(bool scrubbing);

    int _purityStep = 0;
    // Screen pixels.
    float _stepDistance = 0;
    float _currentDistance = 0;
};

// The vacuum cleaner: puts dirt on the face, the more the dirtier it is, and cleans it by sucking that in.
class Cleaner : public WathRotatableObject, public IAnimatorHolder {
public:
    static void Describe(Fields<Cleaner>& fields);

    void Init(const BathroomConfig& config, RewardClaim rewardCallback);
    void GiveBrush(Ref<Brush> brush) { _partner = brush; }

    // The nozzle, in the cleaner's own space.
    Vec3 SwampPoint() const { return _swampPoint->LocalPosition(); }
    Ref<Platform::Animator> Animator() override { return _cleanerAnimator; }

private:
    using WathRotatableObject::Init;
    void OnPickedUp() override;
    void OnCarried(const Platform::PointerEvent& event) override;
    void OnLetGo() override;
    void SetSucking(bool sucking);
    void OnFaceObjectDestroy(Ref<FaceObject> faceObject);

    Ref<Node> _swampPoint;
    Ref<Platform::Animator> _cleanerAnimator;

    Qel::Vendra::AnimationUtils::AnimatorStateHandler _cleanerHandler{*this};
    int _faceObjectPurity = 0;
};

}
