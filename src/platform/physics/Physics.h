#pragma once

#include "platform/physics/Collider.h"

#include <limits>

namespace Platform {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

// Rays against the enabled 3D colliders, where they are now. A ray doesn't hit a collider in which it starts.
namespace Physics {

constexpr uint32_t AllLayers = ~0u;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

constexpr uint32_t LayerMask(int layer) {
    return 1u << (layer & 31);
}

// `layers` is a mask of the layers of the nodes that count. Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, uint32_t layers = AllLayers, float maxDistance = Unlimited);
std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layers = AllLayers, float maxDistance = Unlimited);

}

}
