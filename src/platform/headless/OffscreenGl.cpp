#include "platform/headless/OffscreenGl.h"

#include "platform/desktop/Window.h"

namespace Platform {

void RequireOffscreenGl() {
    [[maybe_unused]] static const Window& window = *new Window(Window::Kind::Offscreen, 16, 16);
}

}

#ifdef __SANITIZE_ADDRESS__
// The software driver leaks a little when it starts, which is not for our tests to report. So does the sound library
// when a damaged Ogg file fails to open: the decoder's header state is never freed, and the failed opening returns
// nothing that could close it. AudioClip opens such a file only once, so that is a few kilobytes a file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:vorbis_info_init\n";
}
#endif
