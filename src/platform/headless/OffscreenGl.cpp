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

// The leak checker follows each thread's dynamic TLS as it watches it handed out. Once the drivers have loaded and
// unloaded their modules, its record holds a range that is no longer there, and its tracer crashes reading it as a
// program ends ("Tracer caught signal 11"), every time for some programs. Left unwatched, those blocks are still found
// the ordinary way, through the thread's own pointers to them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
