#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class Collider;
struct Shape;

// For a component that wants to know what the colliders of its own node touch. Both sides of a contact are told, in
// the fixed step, enters before stays before exits. Nothing is ever pushed apart.
//
// Disabling or destroying a collider raises no exit. One that is enabled again takes its contacts up where it left
// them: it gets the exits that it owed, and no second enter.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // In every later step for which the contact lasts.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// A volume that moves, turns and scales with its node, for rays, touches and triggers.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Bounds GetBounds() const;
    virtual Shape WorldShape() const = 0;

    Vec3 center{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);
    Shape WorldShape() const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);
    Shape WorldShape() const override;

    float radius = 0.5f;
};

// Stands along its node's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);
    Shape WorldShape() const override;

    float radius = 0.5f;
    // The round ends included.
    float height = 2;
};

// The two flat colliders ignore depth. They touch only each other, and rays pass through them.
class BoxCollider2D : public Collider {
public:
    static void Describe(Fields<BoxCollider2D>& fields);
    Shape WorldShape() const override;

    Vec2 size{1};
};

class CircleCollider2D : public SphereCollider {
public:
    Shape WorldShape() const override;
};

// Moves its node in every fixed step, ahead of the triggers.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    // World units a second.
    Vec3 velocity{0};

private:
    void OnEnable() override;
    void OnDisable() override { _stepping.Dispose(); }

    Subscription _stepping;
};

}
