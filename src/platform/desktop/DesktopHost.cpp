#include "platform/desktop/DesktopHost.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/FolderLock.h"
#include "platform/data/Preferences.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/FaultScreen.h"
#include "platform/desktop/PlainBox.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SecretServiceKeyring.h"
#include "platform/desktop/Signals.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Window.h"
#include "platform/device/App.h"
#include "platform/device/SystemInfo.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/core.h>
#include <optional>
#include <pwd.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {

constexpr int DefaultFrameRate = 60;
// How often a minimised game looks for signals and for notifications that are due.
constexpr int PausedWakeMilliseconds = 500;

uint64_t FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<uint64_t>()(device);
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    static constexpr std::pair<SDL_Scancode, Key> Keys[] = {
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_GRAVE, Key::BackQuote},
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_APPLICATION, Key::Menu}};
    for (const auto& [known, key] : Keys)
        if (known == code)
            return key;
    return std::nullopt;
}

// $HOME, or the home that the password database gives when that is empty or not a whole path, which would put the
// save under whatever folder the game was started in.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(1024);
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    Log::Warning("HOME is empty or not a whole path, so the game is kept in the home of the password database: {}",
                 found->pw_dir);
    return found->pw_dir;
}

// Set when the connection to the display breaks, as when the X server stops or the user logs out. Xlib would end the
// program there and then, with nothing saved.
volatile bool displayLost = false;

void OnDisplayLost(Display*, void*) {
    displayLost = true;
}

// Xlib's own would end the program at once. Returning leaves it to the display's exit handler: the one below for the
// game's window, and Xlib's, which ends the program, for any other.
int OnBrokenDisplay(Display*) {
    return 0;
}

void WatchDisplay(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return;
    XSetIOErrorHandler(&OnBrokenDisplay);
    XSetIOErrorExitHandler(system.info.x11.display, &OnDisplayLost, nullptr);
}

const FaultWords& WordsOfThisComputer() {
    return FaultWordsIn(LanguageOfLocale(MessagesLocale()));
}

class DesktopHost {
public:
    explicit DesktopHost(const std::filesystem::path& dataFolder)
        : _clock(dataFolder / "clock"),
          _engine({.dataFolder = dataFolder, .clock = &_clock, .seed = FreshSeed(), .keyring = &_keyring}),
          _shell(_window) {
        _window.FitScreen();
        WatchDisplay(_window.Handle());
        ConnectSdlAudio();
    }

    ~DesktopHost() {
        if (displayLost)
            _window.Abandon();
    }

    void Run() {
        while (!_engine.IsQuitRequested()) {
            if (_engine.IsPaused())
                Rest();
            else
                RunFrame();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            HandleTheWorld();
        }
        _engine.Quit();
        // Components may have written while they were being destroyed.
        Preferences::Save();
    }

    bool IsDisplayLost() const { return displayLost; }
    const Engine& GetEngine() const { return _engine; }
    WindowPlace Place() const { return _window.Place(); }

private:
    // What comes from outside the window: signals and the display going away.
    void HandleTheWorld() {
        Signals::LogStray();
        if (const int signal = Signals::TakeEnding()) {
            Log::Info("{} came: the game saves and closes", Signals::NameOf(signal));
            _engine.RequestQuit();
        }
        if (displayLost && !std::exchange(_displayLostTold, true)) {
            Log::Warning("The display went away: the game saves and closes");
            _engine.RequestQuit();
        }
    }

    void RunFrame() {
        _window.FitScreen();
        // A desk doesn't tilt, so the arrow keys stand in.
        SystemInfo::Current().acceleration.x =
            0.5f * static_cast<float>(Input::IsKeyHeld(Key::Right) - Input::IsKeyHeld(Key::Left));
        _engine.Step(_pacer.Lap());
        if (!displayLost)
            Log::Guard([this] { _window.Draw(); });
        _shell.ShowAlerts();
        _shell.WatchTheBrowser();
        // Left on, an input method would pop up over a game that has nothing to type into.
        if (const bool wanted = Input::IsTextWanted(); wanted != static_cast<bool>(SDL_IsTextInputActive()))
            wanted ? SDL_StartTextInput() : SDL_StopTextInput();
        _pacer.Wait(_engine.targetFrameRate > 0 ? _engine.targetFrameRate : DefaultFrameRate);
    }

    void Rest() {
        _shell.ShowDueNotifications();
        _shell.WatchTheBrowser();
        SDL_WaitEventTimeout(nullptr, PausedWakeMilliseconds);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return _engine.RequestQuit();
        case SDL_WINDOWEVENT:
            return Handle(event.window);
        case SDL_MOUSEMOTION:
            return Input::InjectTouchMove(0, _window.ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Handle(event.button);
        case SDL_MOUSEWHEEL:
            // Where the system turns it round for natural scrolling, that is what the player chose.
            return Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held Escape must not back out of one window after another.
            if (const auto key = KeyOf(event.key.keysym.scancode); key && (!event.key.repeat || key == Key::Backspace))
                Input::InjectKey(*key, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT:
            return Input::InjectText(event.text.text);
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        const Vec2 place = _window.ToScreen(event.x, event.y);
        if (event.state == SDL_RELEASED)
            Input::InjectTouchUp(0, place);
        // Things that wait just off the screen must not be touched through the bars.
        else if (Rect{{0, 0}, Screen::Size()}.Contains(place))
            Input::InjectTouchDown(0, place);
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Input::InjectCancel();
            _engine.SetFocused(false);
            return _engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return _engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return _engine.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
    }

    Window _window{Window::Kind::Shown, 540, 960};
    SystemClock _clock;
    SecretServiceKeyring _keyring;
    Engine _engine;
    DesktopShell _shell;
    FramePacer _pacer;
    bool _displayLostTold = false;
};

}

std::filesystem::path MakeDataFolder(const char* name) {
    std::filesystem::path folder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        folder = data;
    else if (const auto home = HomeFolder(); !home.empty())
        folder = home / ".local/share";
    else
        throw std::runtime_error("There is nowhere to keep the game: set HOME or XDG_DATA_HOME");
    folder /= name;
    // A folder that can't be made is no reason not to play: the game says that it can't save.
    std::error_code unwritable;
    if (std::filesystem::create_directories(folder, unwritable))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, unwritable);
    return folder;
}

int RunOnDesktop(const char* folderName, const char* title, void (*launch)()) {
    Signals::Handle();
    // Until the window that tells why the game ends has a connection of its own, after the game's has closed.
    const DisplayHold display;
    const FaultWords& words = WordsOfThisComputer();
    // The log says it in English whatever the window says.
    const FaultWords& english = FaultWordsIn(SystemLanguage::English);
    // What went wrong: in a file, or else anywhere.
    std::optional<ContentError> fault;
    std::string problem;
    bool began = false;
    std::optional<WindowPlace> place;
    try {
        bool displayWentAway = false;
        {
            const std::filesystem::path folder = MakeDataFolder(folderName);
            // Before anything is made or written, so that a second copy leaves the first one's save as it is.
            const std::optional<FolderLock> lock = FolderLock::Take(folder);
            if (!lock) {
                Log::Warning("{} is open already on {}: this copy closes and changes nothing", title, folder.string());
                ShowFaultScreen(fmt::format(fmt::runtime(words.alreadyOpen), title),
                                fmt::format(fmt::runtime(words.playThere), title), words.close);
                return EXIT_FAILURE;
            }
            DesktopHost host(folder);
            launch();
            host.Run();
            displayWentAway = host.IsDisplayLost();
            if (const ContentError* found = host.GetEngine().Fault()) {
                fault = *found;
                place = host.Place();
            }
        }
        if (!fault)
            return displayWentAway ? EXIT_FAILURE : EXIT_SUCCESS;
        began = true;
    } catch (const ContentError& caught) {
        fault = caught;
    } catch (const std::exception& caught) {
        problem = caught.what();
    }
    const auto heading = [&](const FaultWords& in) {
        return fmt::format(fmt::runtime(began ? in.cantGoOn : in.cantStart), title);
    };
    const auto text = [&](const FaultWords& in) {
        return fault ? DescribeFault(*fault, Engine::DefaultShareFolder(), in)
                     : fmt::format(fmt::runtime(in.notHere), problem);
    };
    Log::Error("{}: {}", heading(english), fault ? fault->what() : problem.c_str());
    // The game's window is closed by now, so a new one tells why: where it was, and as large.
    if (ShowFaultScreen(heading(words), text(words), words.close, place))
        return EXIT_FAILURE;
    // The box waits for its child, which a signal wouldn't end; nothing is left to save.
    Signals::Release();
    // Where it can't write the player's language, it writes English.
    const FaultWords& plain = PlainBoxWritesUnicode() ? words : english;
    ShowPlainBox(heading(plain), text(plain));
    return EXIT_FAILURE;
}

}
