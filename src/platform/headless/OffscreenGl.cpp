#include "platform/headless/OffscreenGl.h"

#include "platform/desktop/Window.h"

namespace Platform {

void RequireOffscreenGl() {
    [[maybe_unused]] static const Window& window = *new Window(Window::Kind::Offscreen, 16, 16);
}

}
