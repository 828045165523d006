/*
 * Keeps lines and triangles with an end time in one global list, and copies those still alive into
 * a DrawList. Expired entries are swept out when the list is first touched in a frame, whether to
 * add a shape or to read them.
 */
#include "platform/render/DebugShapes.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace Platform::DebugShapes {

namespace {

struct Entry {
    Shape shape;
    double end;
};

struct Store {
    std::vector<Entry> entries;
    int64_t sweptFrame = -1;
};

std::vector<Entry>& LiveEntries() {
    auto& store = Global<Store>();
    // The exchange stores this frame and returns the one last swept, so later calls in the frame
    // skip the sweep. A shape added with zero seconds therefore survives until the next frame's
    // sweep.
    if (std::exchange(store.sweptFrame, Time::Frame()) != Time::Frame())
        std::erase_if(store.entries, [](const Entry& entry) { return entry.end <= Time::Now(); });
    return store.entries;
}

}

void Line(Vec3 from, Vec3 to, const Style& style) {
    LiveEntries().push_back({{{from, to}, style}, Time::Now() + style.seconds});
}

void Triangle(Vec3 first, Vec3 second, Vec3 third, const Style& style) {
    LiveEntries().push_back({{{first, second, third}, style}, Time::Now() + style.seconds});
}

std::vector<Shape> Visible() {
    std::vector<Shape> shapes;
    for (const Entry& entry : LiveEntries())
        shapes.push_back(entry.shape);
    return shapes;
}

void Draw(DrawList& list) {
    const Camera* camera = list.GetCamera();
    if (camera && Camera::Main() != camera)
        return;
    for (const auto& [points, style] : Visible()) {
        // Screen shapes go to the overlay, and world shapes to the main camera.
        if (style.onScreen != (camera == nullptr))
            continue;
        list.depth = style.depthTest ? DrawList::Depth::Test : DrawList::Depth::Ignore;
        if (points.size() == 2)
            list.AddLine(style.color, points[0], points[1]);
        else
            list.AddPolygon({.color = style.color}, std::array<Vertex, 3>{{{points[0]}, {points[1]}, {points[2]}}});
    }
}

}
