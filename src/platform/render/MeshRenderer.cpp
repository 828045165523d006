/*
 * Draws a box, ramp or floor as faces of a unit cube, which are scaled, textured and placed in the
 * world on their way into the DrawList. Draw chooses the faces, and DrawFace sweeps each from its
 * near edge to its far edge in strips, so that long faces can follow the bend.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"

namespace Platform {

namespace {

enum Axis { X, Y, Z };
enum MaterialIndex { Sides, Top, Ends };

// Only corners are bent, so long faces are cut along z into strips of this many world units.
constexpr float StripLength = 2;
// Beyond 128 world units the strips grow longer instead of more numerous.
constexpr float MostStrips = 64;

}

// A face of the unit cube, as a near edge that is swept to a far edge.
struct MeshRenderer::Face {
    MaterialIndex material;
    // The axes along which the texture's u and v run.
    Axis u, v;
    std::array<Vec3, 2> near, far;
};

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("shape", &MeshRenderer::shape);
    fields.Add("center", &MeshRenderer::center);
    fields.Add("size", &MeshRenderer::size);
    fields.Add("tile", &MeshRenderer::tile);
}

void MeshRenderer::Draw(DrawList& list) {
    list.depth = DrawList::Depth::Solid;
    // The height of the edge nearest the viewer, at z = 1. At 0 the top becomes a slope, and the
    // near edge of each side shrinks to a point, which leaves a triangle.
    const float front = shape == Shape::ramp ? 0 : 1;
    DrawFace(list, {Top, X, Z, {{{0, front, 1}, {1, front, 1}}}, {{{0, 1, 0}, {1, 1, 0}}}});
    if (shape == Shape::floor)
        return;
    if (shape == Shape::box)
        DrawFace(list, {Ends, X, Y, {{{0, 0, 1}, {1, 0, 1}}}, {{{0, 1, 1}, {1, 1, 1}}}});
    for (const float x : {0.0f, 1.0f})
        DrawFace(list, {Sides, Z, Y, {{{x, 0, 1}, {x, front, 1}}}, {{{x, 0, 0}, {x, 1, 0}}}});
    DrawFace(list, {Ends, X, Y, {{{0, 0, 0}, {1, 0, 0}}}, {{{0, 1, 0}, {1, 1, 0}}}});
    DrawFace(list, {Sides, X, Z, {{{0, 0, 1}, {1, 0, 1}}}, {{{0, 0, 0}, {1, 0, 0}}}});
}

void MeshRenderer::DrawFace(DrawList& list, const Face& face) const {
    const Material* material = MaterialAt(face.material) ? MaterialAt(face.material) : MaterialAt(Sides);
    const Paint paint{material ? material->mainTexture.GetTexture() : nullptr, color, material};
    const Vec3 worldSize = glm::abs(size * GetNode().WorldScale());
    const auto coordinate = [&](Vec3 point, Axis axis) {
        // z is turned round so that the texture starts at the near edge. A world size of 6 with a
        // tile of 2 gives coordinates from 0 to 3, which is three repeats.
        return (axis == Z ? 1 - point.z : point[axis]) * (tile[axis] > 0 ? worldSize[axis] / tile[axis] : 1);
    };
    const auto corner = [&](int side, float along) {
        const Vec3 point = glm::mix(face.near[side], face.far[side], along);
        return Vertex{GetNode().TransformPoint(center + (point - 0.5f) * size),
                      {coordinate(point, face.u), coordinate(point, face.v)}};
    };

    const float length = (face.near[0].z - face.far[0].z) * worldSize.z;
    // A length of 7 gives 4 strips of 1.75. Faces that don't run along z have length 0 and get one
    // strip.
    const float strips = std::clamp(std::ceil(length / StripLength), 1.0f, MostStrips);
    for (float strip = 0; strip < strips; ++strip) {
        const float from = strip / strips, to = (strip + 1) / strips;
        // One strip's end is the same fraction as the next one's start, so no gap opens between
        // them.
        list.AddPolygon(paint, std::array{corner(0, from), corner(1, from), corner(1, to), corner(0, to)});
    }
}

}
