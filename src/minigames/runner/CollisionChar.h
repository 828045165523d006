#pragma once

#include "platform/Platform.h"
#include "platform/physics/Collider.h"

namespace Tofkin::Runner::Minigames {

// The side of the runner on which the other thing is.
NAMED_ENUM(XCollisionType, LeftHit, Straight, RightHit);
// The part of the runner that touches.
NAMED_ENUM(YCollisionType, Top, Middle, Bottom);
// Where the other thing lies along the run.
NAMED_ENUM(ZCollisionType, Ahead, Normal, Behind);

// How a runner met something. Two are equal whatever was met.
struct CollisionType {
    XCollisionType XType;
    YCollisionType YType;
    ZCollisionType ZType;
    Ref<Platform::Collider> Collider;

    bool operator==(const CollisionType& other) const {
        return XType == other.XType && YType == other.YType && ZType == other.ZType;
    }
    int GetHashCode() const;
    std::string ToString() const;
};

// Reports and classifies the contacts of the capsule on its node.
class CollisionChar : public Component, public Platform::ITriggerListener {
public:
    static void Describe(Fields<CollisionChar>& fields);

    float Radius() const { return _charBounds->radius; }

    Event<CollisionType, Ref<Platform::Collider>> OnCollisionEnter;
    Event<Ref<Platform::Collider>> OnCollisionExit;

private:
    void Awake() override { _charBounds = GetComponent<Platform::CapsuleCollider>(); }
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override { OnCollisionExit.Raise(&other); }

    // Its z is how far inside an edge a contact still counts as a graze.
    Vec3 _stumbleTolerance{0};
    Ref<Platform::CapsuleCollider> _charBounds;
};

}
