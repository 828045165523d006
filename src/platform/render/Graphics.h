#pragma once

#include "platform/render/Bitmap.h"

// Drawing, for the host. These calls need a current OpenGL ES 3.0 context, the same for the whole run of the engine
// and outliving it; nothing else in the engine touches GL.
namespace Platform::Graphics {

// Draws the scenes into the bound framebuffer, which is that many pixels large and has a depth buffer. The Screen is
// centred in it, between black bars.
void DrawFrame(int surfaceWidth, int surfaceHeight);
// Draws the scenes off screen, as large as the Screen, and reads the picture back, as a window's swap would: for
// frames that are drawn to be measured.
void DrawOffscreen();
// The same, as a picture. Bitmap::SavePng makes a screenshot of it.
Bitmap Capture();

struct Statistics {
    // Of the last frame.
    int drawCalls = 0;
    // What the driver holds now.
    int textures = 0;
    size_t textureBytes = 0;
};
Statistics GetStatistics();

}
