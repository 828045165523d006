/*
 * Runs the trigger step and answers rays. In each fixed step PhysicsWorld first lets the bodies
 * move, then finds the pairs that touch, compares them with the contacts it remembers, and tells
 * the listeners of both sides. Handlers run game code that may disable or destroy colliders, so
 * liveness is checked again just before enters and stays. Rays use the same collider list but no
 * remembered state: they test the shapes as they are at the call.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Shape.h"

#include <algorithm>

namespace Platform {

namespace {

bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsDoomed();
}

}

PhysicsWorld::PhysicsWorld() {
    Engine::Current().On(Phase::FixedStep).Add(this, &PhysicsWorld::Step);
}

void PhysicsWorld::Step() {
    Moving.RaiseGuarded();
    const std::vector<Contact> touching = FindContacts();
    std::vector<Contact> entered, stayed, exited;
    // Sorts the remembered contacts. One whose collider is gone is dropped in silence; one with a
    // disabled side is kept, so that it can go on or end once that side is enabled again; one
    // between live colliders that no longer touch moves to exited.
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (!contact.a || !contact.b)
            return true;
        if (!IsLive(contact.a) || !IsLive(contact.b) || std::ranges::count(touching, contact) > 0)
            return false;
        exited.push_back(contact);
        return true;
    });
    for (const Contact& contact : touching)
        (std::ranges::count(_contacts, contact) > 0 ? stayed : entered).push_back(contact);

    // A handler may switch off a collider whose own notice is still to come; that contact then never began.
    for (const Contact& contact : entered) {
        if (IsLive(contact.a) && IsLive(contact.b)) {
            // Remembered before anyone is told, so a handler that disables a side leaves the
            // contact on record, and its exit can still follow.
            _contacts.push_back(contact);
            Tell(contact, &ITriggerListener::OnTriggerEnter);
        }
    }
    for (const Contact& contact : stayed)
        if (IsLive(contact.a) && IsLive(contact.b))
            Tell(contact, &ITriggerListener::OnTriggerStay);
    // These have already left _contacts, so the exit is told now or not at all, even if an earlier
    // handler disabled a side.
    for (const Contact& contact : exited)
        Tell(contact, &ITriggerListener::OnTriggerExit);
}

// Only contacts that somebody listens to are looked for, and listeners are few.
std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    std::vector<Collider*> live;
    for (const Ref<Collider>& collider : colliders)
        if (IsLive(collider))
            live.push_back(collider.Get());
    // Puts the colliders with a listener on their node first, and keeps the enabling order within
    // both groups.
    const auto deaf = std::stable_partition(live.begin(), live.end(), [](const Collider* collider) {
        return static_cast<bool>(collider->GetComponent<ITriggerListener>());
    });
    const size_t listening = deaf - live.begin();
    if (listening == 0)
        return {};

    std::vector<Shape> shapes;
    shapes.reserve(live.size());
    for (const Collider* collider : live)
        shapes.push_back(collider->WorldShape());
    std::vector<Contact> contacts;
    // The first of a pair has a listener and the second comes later in the list, so no pair is
    // tested twice: 2 listeners among 5 colliders take 4 + 3 = 7 tests instead of 10.
    for (size_t a = 0; a < listening; ++a)
        for (size_t b = a + 1; b < live.size(); ++b)
            if (&live[a]->GetNode() != &live[b]->GetNode() && shapes[a].Overlaps(shapes[b]))
                contacts.push_back({live[a], live[b]});
    return contacts;
}

// Both sides hear of it even if the first switches itself off, as a collected coin does.
void PhysicsWorld::Tell(const Contact& contact, void (ITriggerListener::*notice)(Collider&)) {
    for (const auto& [own, other] : {contact, Contact{contact.b, contact.a}}) {
        if (!own)
            continue;
        // The references are tested anew for each listener, since the one before may have
        // destroyed the next or the other collider.
        for (const Ref<ITriggerListener>& listener : own->GetNode().GetComponents<ITriggerListener>())
            if (listener && other && listener.As<Component>()->IsEnabled())
                Log::Guard([&, &other = other] { (*listener.*notice)(*other); });
    }
}

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, uint32_t layers, float maxDistance) {
    // Shape::Entry needs a unit direction, which also makes its result a distance in world units.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : Global<PhysicsWorld>().colliders) {
        if (!IsLive(collider) || !(layers & LayerMask(collider->GetNode().layer)))
            continue;
        if (const auto distance = collider->WorldShape().Entry(unit); distance && *distance <= maxDistance)
            hits.push_back({collider, unit.At(*distance), *distance});
    }
    // Hits at equal distance stay in the order in which their colliders were enabled.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layers, float maxDistance) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}

}
