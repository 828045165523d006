#pragma once

#include "platform/events/Event.h"
#include "platform/physics/Collider.h"

namespace Platform {

// Knows the enabled colliders and their contacts. Internal to the engine: the game goes through Physics and Collider.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    // In the order of their enabling, which is also the order of their notices.
    std::vector<Ref<Collider>> colliders;
    // Raised in each fixed step, before the contacts are found.
    Event<> Moving;

private:
    struct Contact {
        bool operator==(const Contact& other) const {
            return (a == other.a && b == other.b) || (a == other.b && b == other.a);
        }
        Ref<Collider> a, b;
    };

    void Step();
    std::vector<Contact> FindContacts() const;
    static void Tell(const Contact& contact, void (ITriggerListener::*notice)(Collider&));

    std::vector<Contact> _contacts;
};

}
