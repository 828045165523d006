/*
 * Turns a screen point into pointer hits on 3D colliders. It needs an active camera on its own
 * node and adds nothing without one. The camera supplies the ray, the layers and the reach, and
 * Physics::RaycastAll does the search. Hits are appended nearest first, behind those already in
 * the list.
 */
#include "platform/physics/PhysicsRaycaster.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Platform {

void PhysicsRaycaster::Describe(Fields<PhysicsRaycaster>& fields) {
    fields.Add("ignoredLayers", &PhysicsRaycaster::ignoredLayers);
}

void PhysicsRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled())
        return;
    auto layers = static_cast<uint32_t>(camera->cullingMask);
    for (const int layer : ignoredLayers)
        layers &= ~Physics::LayerMask(layer);
    // The ray starts on the near plane, so that part of the far distance is already behind it.
    const float depth = camera->farClip - camera->nearClip;
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), layers, depth))
        hits.push_back({.node = hit.collider->GetNode(),
                        .worldPosition = hit.point,
                        .cameraDepth = camera->depth,
                        .distance = hit.distance});
}

}
