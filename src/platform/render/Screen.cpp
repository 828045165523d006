/*
 * Holds the size of the drawing area in global state. SetSize raises each side to at least 1, so
 * Aspect doesn't divide by zero.
 */
#include "platform/render/Screen.h"

#include "platform/core/Global.h"

#include <algorithm>

namespace Platform::Screen {

namespace {

struct State {
    int width = 540;
    int height = 960;
};

}

int Width() {
    return Global<State>().width;
}

int Height() {
    return Global<State>().height;
}

Vec2 Size() {
    return {Width(), Height()};
}

float Aspect() {
    return Size().x / Size().y;
}

void SetSize(int width, int height) {
    Global<State>() = {std::max(width, 1), std::max(height, 1)};
}

}
