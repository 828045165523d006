/*
 * Turns a trigger contact into a side, a height and a direction by comparing the centre of the
 * runner's capsule with the bounds of the other collider. The run goes along x and the lanes lie
 * along z, so XType is read from z and ZType from x.
 */
#include "minigames/runner/CollisionChar.h"

namespace Tofkin::Runner::Minigames {

int CollisionType::GetHashCode() const {
    // Leaves out the collider, as operator== does, so equal values have equal hashes.
    constexpr int Prime = 397;
    return (((static_cast<int>(XType) * Prime) ^ static_cast<int>(YType)) * Prime) ^ static_cast<int>(ZType);
}

std::string CollisionType::ToString() const {
    return fmt::format("XType: {}, YType: {}, ZType: {}", EnumName(XType), EnumName(YType), EnumName(ZType));
}

void CollisionChar::Describe(Fields<CollisionChar>& fields) {
    fields.Add("_stumbleTolerance", &CollisionChar::_stumbleTolerance);
}

void CollisionChar::OnTriggerEnter(Platform::Collider& other) {
    const Platform::Bounds own = _charBounds->GetBounds(), met = other.GetBounds();
    // Kept within the capsule's radius in both directions.
    const float tolerance = std::clamp(_stumbleTolerance.z, -Radius(), Radius());
    CollisionType type{XCollisionType::Straight, YCollisionType::Middle, ZCollisionType::Normal, &other};

    // For a thing from z 2 to 5 and a tolerance of 0.3, a centre at 2.2 is a LeftHit and one at 3
    // stays Straight.
    if (own.center.z <= met.Min().z + tolerance)
        type.XType = XCollisionType::LeftHit;
    else if (own.center.z >= met.Max().z - tolerance)
        type.XType = XCollisionType::RightHit;

    if (own.center.x <= met.Min().x + tolerance)
        type.ZType = ZCollisionType::Ahead;
    else if (own.center.x >= met.Max().x - tolerance)
        type.ZType = ZCollisionType::Behind;

    // A slope is measured by its low end.
    const float margin = own.size.y / 6;
    const float slope = std::sin(glm::radians(other.GetNode().Euler().z));
    const bool isLevel = std::abs(slope) < 1e-4f;
    const float reference = isLevel ? met.Min().y : met.size.x * slope - met.Max().y;
    // For a level box from y 0 to 1 and a runner 1.8 tall, the margin is 0.3: a centre at 1.3 or
    // higher gives Bottom, and one at -0.3 or lower gives Top.
    if (own.center.y >= (isLevel ? met.Max().y : reference) + margin)
        type.YType = YCollisionType::Bottom;
    else if (own.center.y <= reference - margin)
        type.YType = YCollisionType::Top;

    OnCollisionEnter.Raise(type, &other);
}

}
