#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Platform {

class DrawList;

// Lines and triangles for developers, drawn over the scene by the main camera or on the overlay.
namespace DebugShapes {

struct Style {
    Color color;
    // How long the shape stays; it always shows in the frame in which it was added.
    float seconds = 0;
    // Whether solids hide it.
    bool depthTest = true;
    // The points are screen pixels instead of places in the world.
    bool onScreen = false;
};

struct Shape {
    // Two or three.
    std::vector<Vec3> points;
    Style style;
};

void Line(Vec3 from, Vec3 to, const Style& style = {});
void Triangle(Vec3 first, Vec3 second, Vec3 third, const Style& style = {});
// What shows in this frame, oldest first.
std::vector<Shape> Visible();

void Draw(DrawList& list);

}

}
