#include "platform/desktop/FaultScreen.h"

#include "platform/canvas/Font.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/Typeface.h"
#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Shipped.h"
#include "platform/data/Utf8.h"
#include "platform/desktop/Signals.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <memory>
#include <xcb/xcb.h>

namespace Platform {

namespace {

constexpr FaultWords English{
    "{} can't start",
    "{} can't go on",
    "A file that came with the game is damaged, so the game has to close. Installing the game again should mend it.",
    "A file that the game needs from this computer can't be opened, so the game has to close. Installing the package "
    "{} should mend it.",
    "File: {}",
    "Line: {}",
    "What is wrong there: {}",
    {"it is not written as the game reads it", "it has been cut short", "a number in it is wrong",
     "a quotation mark in it is missing or misplaced", "it names something that the game doesn't know",
     "something that the game needs is missing", "it has been changed or damaged",
     "it is far larger than the game can read", "it can't be found", "it can't be read"},
    "For support: {}",
    "The game couldn't start on this computer.\n\nWhat is wrong: {}",
    "Close",
    "{} is open already",
    "The game is already playing in another window. Play on there: this one closes, and the saved game stays as it "
    "is."};

constexpr FaultWords Russian{
    "{} не может запуститься",
    "{} не может продолжить работу",
    "Один из файлов игры повреждён, поэтому игра закроется. Если установить игру заново, это должно помочь.",
    "Не удаётся открыть файл, который нужен игре на этом компьютере, поэтому игра закроется. Если установить пакет {}, "
    "это должно помочь.",
    "Файл: {}",
    "Строка: {}",
    "Что с ним не так: {}",
    {"он записан не так, как его читает игра", "он обрезан", "в нём неверное число",
     "в нём пропущена или лишняя кавычка", "в нём названо то, чего игра не знает", "в нём нет того, что нужно игре",
     "он изменён или повреждён", "он намного больше, чем может прочитать игра", "его не удаётся найти",
     "его не удаётся прочитать"},
    "Для службы поддержки: {}",
    "Игра не смогла запуститься на этом компьютере.\n\nЧто не так: {}",
    "Закрыть",
    "Игра {} уже открыта",
    "Игра уже идёт в другом окне. Играйте там: это окно закроется, а сохранённая игра не изменится."};

static_assert(std::size(English.kinds) == static_cast<size_t>(FaultKind::Unreadable) + 1);

constexpr int SignalWakeMilliseconds = 250;
// The least size in pixels at which the words are drawn, however small the window.
constexpr int LeastBodyPixels = 6;

// The game's paper, ink and button, as on its own screens.
constexpr SDL_Color Paper{0xFF, 0xF4, 0xDC, 0xFF};
constexpr SDL_Color Ink{0x4A, 0x2C, 0x17, 0xFF};
constexpr SDL_Color Button{0xF9, 0xC5, 0x52, 0xFF};

using Typeface::Face;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Video {
    Video() : ready(Start()) {}
    ~Video() {
        if (ready)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static bool Start() {
        // Otherwise SDL draws a window's surface through OpenGL, with a thread for each core: many times the memory,
        // where memory may be what ran out, and a window that SDL can't draw in at all once OpenGL fails halfway.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    bool ready;
};

// One that nearly every system has, so that the words can be shown where the game's own typeface is what is missing.
constexpr const char* FallbackTypeface = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* FallbackPackage = "fonts-dejavu-core";

// The bytes of the game's typeface, or else of the fallback. Throws why neither can be read.
std::string ReadTypeface() {
    std::string problems;
    for (const auto& [file, package] :
         {std::pair(Font::File, Font::Package), std::pair(FallbackTypeface, FallbackPackage)}) {
        try {
            return Font::Read(file, package);
        } catch (const ContentError& fault) {
            problems += (problems.empty() ? "" : ", nor ") + std::string(fault.what());
        }
    }
    throw std::runtime_error(problems);
}

class Screen {
public:
    Screen(const std::string& heading, const std::string& text, const std::string& close)
        : _heading(heading), _text(text), _close(close) {}

    // Logs why, when it can't be shown.
    bool Show(const std::optional<WindowPlace>& place) {
        const Video video;
        if (!video.ready)
            return Fail(fmt::format("there is no display: {}", SDL_GetError()));
        // SDL falls back on a window that nobody can see.
        if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
            return Fail("there is no display, only a window that nobody can see");
        const Typeface::Library library;
        try {
            _typeface = ReadTypeface();
        } catch (const std::runtime_error& problem) {
            return Fail(fmt::format("no typeface can be opened: {}", problem.what()));
        }
        // Over the game's window, where the player was looking, and as large.
        const WindowPlace at = place.value_or(WindowPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960});
        const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
            SDL_CreateWindow(_heading.c_str(), at.x, at.y, at.width, at.height, SDL_WINDOW_RESIZABLE),
            SDL_DestroyWindow);
        if (!window)
            return Fail(fmt::format("the window can't be opened: {}", SDL_GetError()));
        for (bool closed = false, drawn = false; !closed;) {
            if (!std::exchange(drawn, true))
                if (const std::string problem = Draw(*window); !problem.empty())
                    return Fail(problem);
            SDL_Event event;
            // Awake now and then for a signal to end.
            if (!SDL_WaitEventTimeout(&event, SignalWakeMilliseconds)) {
                closed = Signals::TakeEnding() != 0;
                continue;
            }
            drawn = false;
            const SDL_Point point{event.button.x, event.button.y};
            closed = event.type == SDL_QUIT ||
                     (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
                     (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
                      SDL_PointInRect(&point, &_button));
        }
        return true;
    }

private:
    static bool Fail(const std::string& problem) {
        Log::Warning("The window that tells why the game ends can't be shown: {}", problem);
        return false;
    }

    // Sizes follow the window's height, as the game's canvas does; 960 pixels high is the canvas at half size. Returns
    // what went wrong, if anything did.
    std::string Draw(SDL_Window& window) {
        SDL_Surface* surface = SDL_GetWindowSurface(&window);
        if (!surface)
            return fmt::format("the window can't be drawn in: {}", SDL_GetError());
        const float scale = static_cast<float>(surface->h) / 960;
        const auto pixels = [scale](float length) { return static_cast<int>(length * scale); };
        const Face heading = Typeface::Open(_typeface, pixels(38));
        const Face label = Typeface::Open(_typeface, pixels(32));
        if (!heading || !label)
            return fmt::format("the font can't be opened: {}", TTF_GetError());
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, Paper.r, Paper.g, Paper.b));

        const int margin = std::max(pixels(40), surface->w / 12);
        // A heading that takes two lines pushes the words down.
        TTF_SetFontWrappedAlign(heading.get(), TTF_WRAPPED_ALIGN_CENTER);
        const Surface headingWords(
            TTF_RenderUTF8_Blended_Wrapped(
                heading.get(), BreakLines(_heading, surface->w - 2 * margin, Measure(heading)).c_str(), Ink, 0),
            SDL_FreeSurface);
        Put(*surface, headingWords, surface->w / 2, pixels(80), true);
        const int bodyTop = std::max(pixels(170), pixels(80) + (headingWords ? headingWords->h : 0) + pixels(30));
        _button = {surface->w / 2 - pixels(120), surface->h - pixels(185), pixels(240), pixels(85)};
        if (_body.window.x != surface->w || _body.window.y != surface->h)
            _body = LaidOut({surface->w, surface->h}, surface->w - 2 * margin, _button.y - pixels(30) - bodyTop,
                            pixels(20), std::max(LeastBodyPixels, pixels(7)));
        const Face body = Typeface::Open(_typeface, _body.size);
        if (!body)
            return fmt::format("the font can't be opened: {}", TTF_GetError());
        TTF_SetFontWrappedAlign(body.get(), TTF_WRAPPED_ALIGN_LEFT);
        Put(*surface, Surface(TTF_RenderUTF8_Blended_Wrapped(body.get(), _body.lines.c_str(), Ink, 0), SDL_FreeSurface),
            margin, bodyTop, false);

        // A rounded button with a rim of ink, as the game's own are.
        const int rim = std::max(2, pixels(4));
        FillRounded(*surface, _button, _button.h / 2, Ink);
        FillRounded(*surface, {_button.x + rim, _button.y + rim, _button.w - 2 * rim, _button.h - 2 * rim},
                    _button.h / 2 - rim, Button);
        const Surface close(TTF_RenderUTF8_Blended(label.get(), _close.c_str(), Ink), SDL_FreeSurface);
        if (close)
            Put(*surface, Surface(SDL_DuplicateSurface(close.get()), SDL_FreeSurface), surface->w / 2,
                _button.y + (_button.h - close->h) / 2, true);
        if (SDL_UpdateWindowSurface(&window) != 0)
            return fmt::format("the window can't be shown: {}", SDL_GetError());
        return {};
    }

    // How wide words are in that face, in pixels.
    static std::function<int(std::string_view)> Measure(const Face& face) {
        return [&face](std::string_view words) {
            int width = 0;
            TTF_SizeUTF8(face.get(), std::string(words).c_str(), &width, nullptr);
            return width;
        };
    }

    // The words broken into lines, at the size at which they were.
    struct Body {
        glm::ivec2 window{0};
        int size = 0;
        std::string lines;
    };

    // Broken by the canvas's rule, as the heading is, rather than by the typeface's library, which breaks a long path
    // anywhere. At `size`, or where the words would run under the button, as a path near the system's bound does, at
    // the largest size down to `least` at which they fit in `room`.
    Body LaidOut(glm::ivec2 window, int width, int room, int size, int least) const {
        for (;;) {
            const Face body = Typeface::Open(_typeface, size);
            if (!body)
                return {window, size, {}};
            std::string lines = BreakLines(_text, width, Measure(body));
            const int height = TTF_FontLineSkip(body.get()) * static_cast<int>(std::ranges::count(lines, '\n') + 1);
            if (height <= room || size <= least)
                return {window, size, std::move(lines)};
            // Nearly as much smaller as the words are too tall, which a step or two more makes fit.
            size = std::max(least,
                            std::min(size - 1, static_cast<int>(size * std::sqrt(static_cast<float>(room) / height))));
        }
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
    // Read once, and opened at the window's size whenever it is drawn.
    std::string _typeface;
    // Laid out again only for a window of another size.
    Body _body;
    SDL_Rect _button{};
};

}

const FaultWords& FaultWordsIn(SystemLanguage language) {
    return language == SystemLanguage::Russian ? Russian : English;
}

std::string DescribeFault(const ContentError& fault, const std::filesystem::path& shareFolder,
                          const FaultWords& words) {
    const bool provided = !fault.package.empty();
    std::string place =
        fmt::format(fmt::runtime(words.file),
                    Files::Shown(provided ? fault.file : Shipped::PathOf(shareFolder, fault.file).string()));
    if (fault.line > 0)
        place += "\n" + fmt::format(fmt::runtime(words.line), fault.line);
    return fmt::format("{}\n\n{}\n{}\n\n{}",
                       provided ? fmt::format(fmt::runtime(words.packageMissing), fault.package) : words.damaged, place,
                       fmt::format(fmt::runtime(words.wrongThere), words.kinds[static_cast<int>(fault.kind)]),
                       fmt::format(fmt::runtime(words.forSupport), fault.problem));
}

std::string BreakLines(std::string_view text, int width, const std::function<int(std::string_view)>& measure) {
    // Between bars, so that ink that overhangs its character doesn't count, and with the next character, so that the
    // pair's kerning does.
    const auto advance = [&measure](char32_t code, char32_t next) {
        const std::string rest = next ? Utf8::Encode(std::u32string(1, next)) : "";
        return static_cast<float>(measure("|" + Utf8::Encode(std::u32string(1, code)) + rest + "|") -
                                  measure("|" + rest + "|"));
    };
    const TextLayout layout(text, false, advance);
    std::u32string broken;
    for (const TextLayout::Line& line : layout.Break(static_cast<float>(width)).lines) {
        if (line.begin > 0)
            broken += U'\n';
        for (size_t i = line.begin; i < line.end; ++i)
            broken += layout.characters[i].code;
    }
    return Utf8::Encode(broken);
}

bool ShowFaultScreen(const std::string& heading, const std::string& text, const std::string& close,
                     const std::optional<WindowPlace>& place) {
    return Screen(heading, text, close).Show(place);
}

DisplayHold::DisplayHold() : _connection(xcb_connect(nullptr, nullptr)) {}

DisplayHold::~DisplayHold() {
    // One that failed is freed the same way.
    xcb_disconnect(_connection);
}

}
