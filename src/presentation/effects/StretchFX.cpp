/*
 * Fits a segment fixed in the node's space between two other nodes, frame after frame. Start
 * measures the segment once at the node's original scale; LateUpdate then takes the positions of
 * the first two MountObjects, and Stretch works out scale, rotation and position from them.
 * Callers set the ends by mount index, which PlaceOf turns into a place in the list by skipping
 * the user-defined entries.
 */
#include "presentation/effects/StretchFX.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <limits>

namespace Qel::Animation {

namespace {

using Platform::Normalized;

// Turns z onto `forward`, and y as near as it can to `upward`.
Quat LookRotation(Vec3 forward, Vec3 upward) {
    const Vec3 z = Normalized(forward);
    // Without a direction it returns no rotation. If `upward` is missing or parallel to z, the
    // cross product below vanishes and the shortest turn from +z is used.
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    const Vec3 x = Normalized(glm::cross(Normalized(upward), z));
    if (x == Vec3(0))
        return Quat(Vec3(0, 0, 1), z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}

void StretchFX::MountObject::Describe(Fields<MountObject>& fields) {
    fields.Add("Object", &MountObject::Object);
    fields.Add("UserDefined", &MountObject::UserDefined);
}

void StretchFX::Describe(Fields<StretchFX>& fields) {
    fields.Add("PointBgn", &StretchFX::PointBgn);
    fields.Add("PointEnd", &StretchFX::PointEnd);
    fields.Add("StretchDir", &StretchFX::StretchDir);
    fields.Add("AutoStretchDir", &StretchFX::AutoStretchDir);
    fields.Add("ViewDir", &StretchFX::ViewDir);
    fields.Add("ViewDirByCamera", &StretchFX::ViewDirByCamera);
    fields.Add("MountObjects", &StretchFX::MountObjects);
    fields.Check([](StretchFX& effect) {
        if (effect.MountObjects.size() < 2)
            throw std::invalid_argument("MountObjects needs a start and an end");
    });
}

int StretchFX::MountPointsCount() const {
    return static_cast<int>(std::ranges::count(MountObjects, false, &MountObject::UserDefined));
}

void StretchFX::SetMountPoint(int idx, Ref<Node> node) {
    if (idx >= 0)
        MountObjects[PlaceOf(idx)].Object = std::move(node);
}

Ref<Node> StretchFX::GetMountPoint(int idx) const {
    return MountObjects[PlaceOf(idx)].Object;
}

void StretchFX::Start() {
    _origScale = GetNode().LocalScale();
    // Both points are fixed here, so later changes to PointBgn, PointEnd or the node's scale don't
    // reach the stretching.
    _bgn = PointBgn * _origScale;
    _end = PointEnd * _origScale;
    _stretchDir = Normalized(AutoStretchDir ? _end - _bgn : StretchDir);
}

void StretchFX::LateUpdate() {
    if (ViewDirByCamera)
        for (const auto& camera : Platform::Camera::All())
            if (camera->Sees(GetNode().layer))
                ViewDir = camera->GetNode().Rotation() * Vec3(0, 0, -1);
    if (MountObjects[0].Object && MountObjects[1].Object)
        Stretch(MountObjects[0].Object->Position(), MountObjects[1].Object->Position());
}

size_t StretchFX::PlaceOf(int idx) const {
    for (size_t place = 0; place < MountObjects.size(); ++place)
        if (!MountObjects[place].UserDefined && idx-- == 0)
            return place;
    throw std::out_of_range(fmt::format("Index of mount points for '{}' is out of range", GetNode().Name()));
}

void StretchFX::Stretch(Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    const Vec3 segment = _end - _bgn;

    // What lies across the stretch direction keeps its length; the rest makes up the span.
    const Vec3 across = segment - glm::dot(segment, _stretchDir) * _stretchDir;
    // A segment of (2, 3, 0) that gives along x, for a span of length 5, becomes (4, 3, 0), with
    // factors (2, 1, 1). If the span is shorter than the part across, the maximum keeps the root
    // at zero and the segment stays longer than the span.
    const Vec3 stretched =
        across + std::sqrt(std::max(glm::dot(span, span) - glm::dot(across, across), 0.0f)) * _stretchDir;
    Vec3 factors(1);
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(segment[axis]) > std::numeric_limits<float>::denorm_min())
            factors[axis] = stretched[axis] / segment[axis];

    const Vec3 face = Normalized(glm::cross(Vec3(0, 1, 0), stretched));
    // The inverse takes the stretched segment onto +z, and the left factor takes +z onto the span;
    // the second vectors settle the roll about that line, so that it follows ViewDir.
    const Quat rotation = LookRotation(span, glm::cross(span, ViewDir)) *
                          glm::inverse(LookRotation(stretched, glm::cross(stretched, face)));
    Node& node = GetNode();
    node.SetRotation(rotation);
    // Takes away where the scaled and turned start point would lie, which puts that point exactly
    // on `from`.
    node.SetPosition(from - rotation * (_bgn * factors));
    // Scales from the original, not the current scale, or the factors would build up from frame to
    // frame.
    node.SetLocalScale(factors * _origScale);
}

}
