#pragma once

namespace Platform {

// Makes an OpenGL context that needs no display current, for Graphics::Capture. The first call makes it, which takes a
// tenth of a second and 100 MB; it then lasts as long as the program, and so outlives every engine.
void RequireOffscreenGl();

}
