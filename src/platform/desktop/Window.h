#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

// Where a window is on the desktop, counted from the top left, and how large, in the desktop's pixels.
struct WindowPlace {
    int x, y, width, height;
};

// A window with a current OpenGL ES 3.0 context. It must outlive every engine that draws into it.
class Window {
public:
    enum class Kind {
        Shown,
        // Needs no display.
        Offscreen
    };

    // Throws when there is no display or no OpenGL ES 3.0.
    Window(Kind kind, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The largest size within a surface whose shape is between 9:16 and 3:4. The rest is left to the bars.
    static glm::ivec2 GameArea(glm::ivec2 surface);

    void SetTitle(const std::string& title);
    WindowPlace Place() const;
    // Makes the Screen as large as the game's area now is.
    void FitScreen() const;
    // From a place in the window, counted from its top left, to one on the Screen.
    Vec2 ToScreen(int x, int y) const;
    // Draws the scenes and shows them, without waiting for the display.
    void Draw();
    // For a host that takes no input: drops the waiting events, and tells whether one of them was to close.
    bool DrainEvents();

    SDL_Window* Handle() const { return _window.get(); }

    // For a display that has gone away: the window is left as it is, since closing it would wait for the display for
    // good.
    void Abandon();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        bool abandoned = false;
    };

    glm::ivec2 Surface() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    void* _context = nullptr;
};

// Holds a loop to a frame rate by sleeping, and measures its frames.
class FramePacer {
public:
    FramePacer();

    // Sleeps out what is left of the frame. A late frame is not made up for.
    void Wait(int framesPerSecond);
    // The real seconds since the last call.
    double Lap();

private:
    double _deadline;
    double _lastLap;
};

}
