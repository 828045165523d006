#pragma once

#include "platform/core/Math.h"

// The part of the window that the game draws in, without any bars. Pixels count from its bottom left corner.
namespace Platform::Screen {

// 540 x 960 until the host says otherwise.
int Width();
int Height();
Vec2 Size();
// Width over height.
float Aspect();
void SetSize(int width, int height);

}
