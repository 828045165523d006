#pragma once

#include "platform/render/Picture.h"

#include <span>

namespace Platform {

class Camera;
struct Material;

// What a shape is covered with.
struct Paint {
    // Null for plain colour.
    Texture* texture = nullptr;
    Color color;
    const Material* material = nullptr;
};

// A corner of a shape, in the world. uv is (0, 0) at the bottom left of the texture and (1, 1) at its top right.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
};

// Collects what one camera, or the overlay, shows in one frame. On the overlay the world is in screen pixels.
// Shapes are two-sided. Those of one sorting order are drawn in the order in which they were added.
class DrawList {
public:
    // How shapes meet the depth buffer.
    enum class Depth {
        Ignore,
        Test,  // hidden behind solids
        Solid, // drawn before everything else, and hides what is behind it
    };

    // The next two are in effect for the shapes that follow, and are reset for each Drawable.
    // Multiplies the colours.
    Color tint;
    Depth depth = Depth::Ignore;

    // Null for the overlay.
    explicit DrawList(const Camera* camera);
    const Camera* GetCamera() const { return _camera; }
    // False while a canvas is drawing.
    bool IsInWorld() const { return _inWorld; }

    // A rectangle of the xy plane of the space that `toWorld` leads out of.
    void AddRect(const Paint& paint, const Mat4& toWorld, const Rect& rect, const Rect& uv = {Vec2(0), Vec2(1)});
    // Corners in order around the shape, which must be convex or a fan around the first.
    void AddPolygon(const Paint& paint, std::span<const Vertex> corners);
    // One pixel wide.
    void AddLine(Color color, Vec3 from, Vec3 to);

    // Until the matching PopMask, shapes show only within this rectangle (its upright bounds on the screen).
    void PushMask(const Mat4& toWorld, const Rect& rect);
    // The same, and only as much as the picture is opaque when stretched over the rectangle, or sliced by its border.
    // Of nested pictures the innermost counts, and the others as their rectangles.
    void PushMask(const Mat4& toWorld, const Rect& rect, const Picture& picture, bool sliced);
    void PopMask();

    // The shapes that follow are sorted by this order instead of their Drawable's.
    void SetOrder(int order) { _key.order = order; }

    // Adds everything in the loaded scenes that the camera, or the overlay, shows.
    void AddScenes();

private:
    friend class Painter;

    struct SortKey {
        int order = 0;
        int queue = 0;
        // Along the camera's z: the lower, the farther.
        float z = 0;

        auto operator<=>(const SortKey&) const = default;
    };
    struct Mask {
        Rect clip;
        Picture picture;
        // To the rectangle's space, with the origin at its bottom left.
        Mat4 fromWorld{1};
        Vec2 size{0};
        Border border;
    };
    // All that must be equal for shapes to be drawn in one call.
    struct State {
        Texture* texture = nullptr;
        int mask = -1;
        Depth depth = Depth::Ignore;
        bool lines = false;
        bool blend = true;
        bool repeat = false;
        bool bent = false;
        float greyscale = 0;
        Vec3 glow{0};

        bool operator==(const State&) const = default;
    };
    struct ColoredVertex {
        Vec3 position;
        Vec2 uv;
        // Premultiplied.
        Vec4 color;
    };
    // A run of vertices: triangles, or lines.
    struct Batch {
        State state;
        SortKey key;
        int first = 0;
        int count = 0;
    };

    void AddNode(const Node& node, bool onCanvas);
    SortKey KeyAt(const Node& node, int order) const;
    // Puts the batches from that one on into drawing order.
    void Sort(size_t firstBatch);
    Vec4 Shade(const Paint& paint, State& state) const;
    void Extend(const State& state, int vertexCount);

    const Camera* _camera;
    Mat4 _view{1};
    Mat4 _projection{1};
    // The global tint turns a colour into colour * _worldFactor + _worldGlow.
    Vec3 _worldFactor{1};
    Vec3 _worldGlow{0};
    // Whether the global tint and bend apply to the shapes being added.
    bool _inWorld = false;
    SortKey _key;
    // Batches before this one take no more shapes.
    size_t _closedBatches = 0;
    std::vector<ColoredVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Mask> _masks;
    std::vector<int> _maskStack;
};

}
