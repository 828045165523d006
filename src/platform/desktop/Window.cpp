/*
 * Owns SDL's video subsystem, a window and its OpenGL ES context, and fits the game's picture into
 * the window. Video comes up first and goes down last, as the order of the members ensures.
 * FitScreen sets the Screen's size from the drawable surface, and ToScreen relies on that size to
 * place a point. FramePacer is independent of the window and times the loop that draws.
 */
#include "platform/desktop/Window.h"

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace Platform {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("Can't " + what + ": " + SDL_GetError());
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}

Window::Video::Video(Kind kind) {
    // The override outranks an SDL_VIDEODRIVER from the environment, so this kind never reaches
    // for a real display.
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The hints above have to be set by now, as SDL reads the driver's choice while it starts. The
    // check below lets the offscreen driver pass where a hint asks for it by name.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("reach the display");
    // SDL falls back on drawing into nowhere, which would leave the player with a game that they can't see.
    if (kind == Kind::Shown && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("Can't open a window: there is no display");
}

Window::Video::~Video() {
    if (!abandoned)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, int width, int height) : _video(kind), _window(nullptr, SDL_DestroyWindow) {
    // SDL uses these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // On a small display the window shrinks, so that its bottom row of buttons can be reached.
    constexpr int TitleBar = 40;
    if (SDL_Rect room; kind == Kind::Shown && SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h - TitleBar < height) {
        // The width is worked out before the height is overwritten, to keep the shape. With 768
        // usable rows, 540x960 becomes 409x728.
        width = width * (room.h - TitleBar) / height;
        height = room.h - TitleBar;
    }
    _window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        Fail("open a window");
    SDL_SetWindowMinimumSize(Handle(), 135, 240);
    if (!(_context = SDL_GL_CreateContext(Handle())))
        Fail("start OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    // The context goes here, before the members' destructors close the window and then quit the
    // video subsystem.
    if (_context)
        SDL_GL_DeleteContext(_context);
}

void Window::Abandon() {
    // All three owners have to let go, or the destructors would still call into the display.
    static_cast<void>(_window.release());
    _context = nullptr;
    _video.abandoned = true;
}

glm::ivec2 Window::GameArea(glm::ivec2 surface) {
    // A surface of 1920x1080 gives 810x1080, and one of 1080x2400 gives 1080x1920. Adding 8 rounds
    // the height up, and the outer max keeps both sides at least 1 on an empty surface.
    return glm::max(glm::min(surface, {surface.y * 3 / 4, (surface.x * 16 + 8) / 9}), 1);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(Handle(), title.c_str());
}

WindowPlace Window::Place() const {
    WindowPlace place{};
    SDL_GetWindowPosition(Handle(), &place.x, &place.y);
    SDL_GetWindowSize(Handle(), &place.width, &place.height);
    return place;
}

glm::ivec2 Window::Surface() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

void Window::FitScreen() const {
    const glm::ivec2 area = GameArea(Surface());
    if (Vec2(area) != Screen::Size())
        Screen::SetSize(area.x, area.y);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    const Vec2 surface = Surface();
    // Flips y to count from the bottom, scales window units to surface pixels and takes off the
    // bar at the left and bottom. In a 960x540 window with a 1920x1080 surface and an 810x1080
    // Screen, (480, 270) becomes (960, 540) and then (405, 540). A point in the bars falls outside
    // the Screen.
    return Vec2(x, size.y - y) * surface / Vec2(size) - (surface - Screen::Size()) / 2.0f;
}

void Window::Draw() {
    const glm::ivec2 surface = Surface();
    Graphics::DrawFrame(surface.x, surface.y);
    SDL_GL_SwapWindow(Handle());
}

bool Window::DrainEvents() {
    bool closed = false;
    for (SDL_Event event; SDL_PollEvent(&event);)
        closed |= event.type == SDL_QUIT;
    return closed;
}

FramePacer::FramePacer() : _deadline(SteadySeconds()), _lastLap(_deadline) {}

void FramePacer::Wait(int framesPerSecond) {
    const double now = SteadySeconds();
    // Counting from the last deadline keeps small oversleeps from adding up. At 50 frames a second
    // a deadline of 10.00 moves to 10.02, but if it is already 10.05, the deadline becomes 10.05
    // and nothing is slept. The rate must be above zero.
    _deadline = std::max(_deadline + 1.0 / framesPerSecond, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_deadline - now));
}

double FramePacer::Lap() {
    const double now = SteadySeconds();
    return now - std::exchange(_lastLap, now);
}

}
