#include "platform/desktop/FaultScreen.h"

#include "platform/canvas/Font.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace Platform {

namespace {

// The game's paper, ink and button, as on its own screens.
constexpr SDL_Color Paper{0xFF, 0xF4, 0xDC, 0xFF};
constexpr SDL_Color Ink{0x4A, 0x2C, 0x17, 0xFF};
constexpr SDL_Color Button{0xF9, 0xC5, 0x52, 0xFF};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Video {
    Video() : ready(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~Video() {
        if (ready)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ready;
};

struct Typefaces {
    Typefaces() { TTF_Init(); }
    ~Typefaces() { TTF_Quit(); }
};

class Screen {
public:
    Screen(const std::string& heading, const std::string& text, const std::string& close)
        : _heading(heading), _text(text), _close(close) {}

    bool Show() {
        const Video video;
        // SDL falls back on a window that nobody can see.
        if (!video.ready || SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
            return false;
        const Typefaces typefaces;
        const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
            SDL_CreateWindow(_heading.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                             SDL_WINDOW_RESIZABLE),
            SDL_DestroyWindow);
        if (!window)
            return false;
        for (bool closed = false; !closed;) {
            if (!Draw(*window))
                return false;
            SDL_Event event;
            if (!SDL_WaitEvent(&event))
                return false;
            const SDL_Point place{event.button.x, event.button.y};
            closed = event.type == SDL_QUIT ||
                     (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
                     (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
                      SDL_PointInRect(&place, &_button));
        }
        return true;
    }

private:
    // Sizes follow the window's height, as the game's canvas does; 960 pixels high is the canvas at half size.
    bool Draw(SDL_Window& window) {
        SDL_Surface* surface = SDL_GetWindowSurface(&window);
        if (!surface)
            return false;
        const float scale = static_cast<float>(surface->h) / 960;
        const auto pixels = [scale](float length) { return static_cast<int>(length * scale); };
        const Face heading(TTF_OpenFont(Font::File, pixels(38)), TTF_CloseFont);
        const Face body(TTF_OpenFont(Font::File, pixels(20)), TTF_CloseFont);
        const Face label(TTF_OpenFont(Font::File, pixels(32)), TTF_CloseFont);
        if (!heading || !body || !label) {
            Log::Warning("Can't open the font: {}", TTF_GetError());
            return false;
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, Paper.r, Paper.g, Paper.b));

        const int margin = std::max(pixels(40), surface->w / 12);
        // A heading that takes two lines pushes the words down.
        TTF_SetFontWrappedAlign(heading.get(), TTF_WRAPPED_ALIGN_CENTER);
        const Surface headingWords(
            TTF_RenderUTF8_Blended_Wrapped(heading.get(), _heading.c_str(), Ink, surface->w - 2 * margin),
            SDL_FreeSurface);
        Put(*surface, headingWords, surface->w / 2, pixels(80), true);
        const int bodyTop = std::max(pixels(170), pixels(80) + (headingWords ? headingWords->h : 0) + pixels(30));
        TTF_SetFontWrappedAlign(body.get(), TTF_WRAPPED_ALIGN_LEFT);
        Put(*surface,
            Surface(TTF_RenderUTF8_Blended_Wrapped(body.get(), _text.c_str(), Ink, surface->w - 2 * margin),
                    SDL_FreeSurface),
            margin, bodyTop, false);

        _button = {surface->w / 2 - pixels(120), surface->h - pixels(185), pixels(240), pixels(85)};
        // A rounded button with a rim of ink, as the game's own are.
        const int rim = std::max(2, pixels(4));
        FillRounded(*surface, _button, _button.h / 2, Ink);
        FillRounded(*surface, {_button.x + rim, _button.y + rim, _button.w - 2 * rim, _button.h - 2 * rim},
                    _button.h / 2 - rim, Button);
        const Surface close(TTF_RenderUTF8_Blended(label.get(), _close.c_str(), Ink), SDL_FreeSurface);
        if (close)
            Put(*surface, Surface(SDL_DuplicateSurface(close.get()), SDL_FreeSurface), surface->w / 2,
                _button.y + (_button.h - close->h) / 2, true);
        return SDL_UpdateWindowSurface(&window) == 0;
    }

    // Row by row, each row as wide as the corners' circles allow there.
    static void FillRounded(SDL_Surface& target, const SDL_Rect& area, int radius, SDL_Color colour) {
        const Uint32 pixel = SDL_MapRGB(target.format, colour.r, colour.g, colour.b);
        for (int row = 0; row < area.h; ++row) {
            const int fromEdge = std::min(row, area.h - 1 - row);
            int inset = 0;
            if (fromEdge < radius) {
                const double rise = radius - fromEdge - 0.5;
                inset = static_cast<int>(std::lround(radius - std::sqrt(radius * radius - rise * rise)));
            }
            const SDL_Rect line{area.x + inset, area.y + row, area.w - 2 * inset, 1};
            SDL_FillRect(&target, &line, pixel);
        }
    }

    // At that top, and centred there or starting there.
    static void Put(SDL_Surface& target, const Surface& words, int x, int top, bool centred) {
        if (!words)
            return;
        SDL_Rect place{centred ? x - words->w / 2 : x, top, words->w, words->h};
        SDL_BlitSurface(words.get(), nullptr, &target, &place);
    }

    std::string _heading;
    std::string _text;
    std::string _close;
    SDL_Rect _button{};
};

}

bool ShowFaultScreen(const std::string& heading, const std::string& text, const std::string& close) {
    return Screen(heading, text, close).Show();
}

}
