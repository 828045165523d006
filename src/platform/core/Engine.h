#pragma once

#include "platform/core/Time.h"
#include "platform/data/Value.h"
#include "platform/events/Event.h"

#include <array>
#include <filesystem>
#include <optional>

namespace Platform {

class IKeyring;

// The moments of a frame at which the engine's modules do their work, in order.
enum class Phase {
    Begin,     // devices and connections are polled
    FixedStep, // zero or more times a frame, each after the components' FixedUpdate: physics
    Input,     // pointer events
    Update,    // after the components' Update: timers and routines
    Tweens,
    Animators,
    Late,       // after the components' LateUpdate: layouts, particles, sound
    EndOfFrame, // followed by destruction and scene loads; then the host draws
};

// One run of the game: owns the scenes and every Global, and steps them. A host (the desktop window or a test)
// makes one, loads the first scene and calls Step until a quit is requested. Only one exists at a time.
class Engine {
public:
    struct Options {
        // Holds content/ and the baked pictures; by default the one installed beside the program.
        std::filesystem::path shareFolder = DefaultShareFolder();
        // Where the player's data lives.
        std::filesystem::path dataFolder;
        // Must outlive the engine.
        const IClock* clock = nullptr;
        uint64_t seed = 1;
        // Where secrets are kept; without one they stay in the preferences. Must outlive the engine.
        IKeyring* keyring = nullptr;
    };

    // Throws the ContentError of a typeface that can't be opened, found here rather than by the first text.
    explicit Engine(Options options);
    // Without an earlier Quit this is a crash: everything is freed, and no callback of the game runs.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool IsRunning();
    static std::filesystem::path DefaultShareFolder();

    // Runs one frame, that many seconds after the last.
    void Step(double seconds);
    // Tells the game that it was sent to the background or came back. The host doesn't step a paused engine.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Tells every component, then destroys every scene.
    void Quit();

    // Asks the host to quit after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Ends the run because a file of the game is damaged: the frame calls nothing more of the game, and the host quits
    // and tells the player. The first fault is the one kept.
    void Halt(const ContentError& fault);
    // Null unless the run was halted.
    const ContentError* Fault() const { return _fault ? &*_fault : nullptr; }
    bool IsPaused() const { return _paused; }
    const Options& GetOptions() const { return _options; }

    Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
    // These two are raised after the components have been told.
    Event<bool> PauseChanged;
    Event<> Quitting;

    // Frames a second that the host aims for; zero or less means its default.
    int targetFrameRate = 60;

private:
    Options _options;
    std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> _phases;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _hasQuit = false;
    std::optional<ContentError> _fault;
};

}
