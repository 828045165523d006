/*
 * Registers the physics components that can be created, in one call; the abstract Collider is left
 * out.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsRaycaster.h"

namespace Platform {

void RegisterPhysicsTypes() {
    RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider, BoxCollider2D, CircleCollider2D, Rigidbody,
                  PhysicsRaycaster>();
}

}
