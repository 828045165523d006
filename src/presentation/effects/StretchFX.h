#pragma once

#include "presentation/effects/FXContainer.h"

namespace Qel::Animation {

// Late in each frame, turns, scales and moves its node so that a segment drawn in it runs from one node to another:
// a stream or a ribbon. While either end is missing it stays as it is.
class StretchFX : public Component, public IMountableFX {
public:
    struct MountObject {
        static void Describe(Fields<MountObject>& fields);

        Ref<Node> Object;
        // It keeps the node that the template gives it, and doesn't count as a mount point.
        bool UserDefined = false;
    };

    static void Describe(Fields<StretchFX>& fields);

    int MountPointsCount() const override;
    // These two throw std::out_of_range beyond the count; setting a negative index does nothing.
    void SetMountPoint(int idx, Ref<Node> node) override;
    Ref<Node> GetMountPoint(int idx) const override;

    // The segment, in the node's own space.
    Vec3 PointBgn{0};
    Vec3 PointEnd{0};
    // The way in which it gives; AutoStretchDir takes the segment's own.
    Vec3 StretchDir{1, 0, 0};
    bool AutoStretchDir = false;
    // The direction in the world from which it is seen.
    Vec3 ViewDir{0, 0, 1};
    bool ViewDirByCamera = false;
    // The start and the end.
    std::vector<MountObject> MountObjects{2};

private:
    void Start() override;
    void LateUpdate() override;
    size_t PlaceOf(int idx) const;
    void Stretch(Vec3 from, Vec3 to);

    Vec3 _origScale{1};
    Vec3 _bgn{0};
    Vec3 _end{0};
    Vec3 _stretchDir{0};
};

}
