#include "platform/headless/OffscreenGl.h"

#include "platform/desktop/Window.h"

namespace Platform {

void RequireOffscreenGl() {
    [[maybe_unused]] static const Window& window = *new Window(Window::Kind::Offscreen, 16, 16);
}

}

#ifdef __SANITIZE_ADDRESS__
// The software driver leaks a little when it starts, which is not for our tests to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL_mesa\n";
}
#endif
