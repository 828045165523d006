#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// An unlit solid, covered with its materials' main textures. It is drawn before all flat pictures, and hides those
// behind it. The second material, if any, covers the top, and the third the two ends that face along z.
class MeshRenderer : public Renderer {
public:
    // A ramp rises away from the viewer, towards -z. A floor is the top of a box alone.
    NAMED_MEMBER_ENUM(Shape, box, ramp, floor);

    static void Describe(Fields<MeshRenderer>& fields);

    void Draw(DrawList& list) override;

    Shape shape = Shape::box;
    Vec3 center{0};
    Vec3 size{1};
    // How many world units one repeat of a texture covers along each axis; zero stretches it over the face.
    Vec3 tile{0};

private:
    struct Face;

    void DrawFace(DrawList& list, const Face& face) const;
};

}
