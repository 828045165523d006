#pragma once

#include "platform/input/Pointer.h"

namespace Platform {

// On a camera's node: gives pointer events to the 3D colliders that the camera sees.
class PhysicsRaycaster : public Component, public IRaycaster {
public:
    static void Describe(Fields<PhysicsRaycaster>& fields);

    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

    // Fingers pass through the colliders on these layers, such as a tool's probe.
    std::vector<int> ignoredLayers;

private:
    void Awake() override { Pointer::AddRaycaster(this); }
};

}
