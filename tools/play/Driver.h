#pragma once

#include "platform/Platform.h"
#include "platform/core/Engine.h"
#include "platform/data/FolderLock.h"
#include "platform/device/SystemInfo.h"
#include "platform/headless/MemoryKeyring.h"
#include "platform/headless/SteppedClock.h"
#include "play/Statistics.h"

#include <variant>

namespace Platform {
class FramePacer;
class Window;
}

namespace Play {

// Something that was asked of the game didn't hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a finger goes: a name as scripts write it, a node, or a place in screen pixels.
using Target = std::variant<std::string, Ref<Node>, Vec2>;

// Plays the real game on a stepped clock, by touch. Any call that lets time pass throws a Failure when the game logs an
// error that was not allowed.
class Driver : public Object {
public:
    static constexpr int FrameRate = 60;
    // The game seconds after which waiting for something fails.
    static constexpr double Patience = 60;

    // They may be changed until the first Start.
    struct Options {
        // A fresh temporary folder when empty.
        std::filesystem::path dataFolder;
        // Where screenshots with a relative name go.
        std::filesystem::path shotFolder;
        uint64_t seed = 1;
        glm::ivec2 size{540, 960};
        Platform::SystemLanguage language = Platform::SystemLanguage::English;
        bool draw = false;
        // A real window, in which each frame counts as long as it lasted, as on the desktop.
        bool window = false;
        // Frames take as long as they do for a player, so that a server has the time to answer.
        bool realTime = false;
        // The game keeps its secrets in `keyring`. Without it they stay in the preferences.
        bool useKeyring = false;
    };

    // What the game has done since the last Forget, restarts or not.
    struct Record {
        std::vector<std::string> log;
        std::vector<std::string> sounds;
        std::vector<std::string> urls;
    };

    Driver();
    ~Driver() override;

    // Changes what is stored, once, in an engine of its own just before the next Start.
    void Given(std::function<void()> edit);
    // Sets up the content or the device of every engine from now on, before the game is launched in it.
    void OnEveryStart(std::function<void()> setUp);
    // Lays these settings over the shipped ones. Without them the game finds no account server, not even one that is
    // running on this computer, and may say so.
    void UseAccountServer(std::string settingsYaml) { _accountSettings = std::move(settingsYaml); }

    // Launches the game and lets its first scene in.
    void Start();
    void Quit();
    // Stops dead, with no callback.
    void Kill();
    void Restart(double secondsBetween = 0);
    void Pause();
    void Resume();
    void Away(double seconds);
    bool IsRunning() const { return _engine.has_value(); }
    void RequireRunning() const;

    // While the game is paused or not running, only the clock moves.
    void Step(int frames = 1);
    void Wait(double seconds);
    // False when the time ran out first.
    bool TryWaitUntil(const std::function<bool()>& condition, double seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);
    // Until it is visible and, if it is something to touch, within reach.
    Ref<Node> WaitFor(const std::string& name, double seconds = Patience);
    void WaitGone(const std::string& name, double seconds = Patience);

    // The first visible node of that name, or else the first active one.
    Ref<Node> Find(const std::string& name) const;
    // Why no node of that name is so, or nothing when one is.
    std::optional<std::string> WhyHidden(const std::string& name) const;
    std::optional<std::string> WhyUnreachable(const std::string& name) const;
    // Its middle, whether or not a finger could get there.
    Vec2 PlaceOf(const Target& target) const;

    // A target given by name gets a moment to come within reach and to stand still; any other is touched at once.
    void Tap(const Target& target);
    void Hold(const Target& target, double seconds);
    void Drag(const Target& from, const Target& to, double seconds = 0.5);
    void Rub(const Target& target, double seconds);
    // The offset is in canvas pixels, y up.
    void Swipe(const Target& target, Vec2 offset, double seconds = 0.2);
    // The mouse, its button up, goes there, and its wheel turns that many clicks, one a frame: more than 0 away from
    // the player, less towards.
    void Wheel(const Target& target, int clicks);
    // The parts of a gesture. Each takes at least a frame.
    void Press(const Target& target, int finger = 0);
    void MoveTo(const Target& target, double seconds = 0, int finger = 0);
    void RubAround(const Target& target, double seconds, int finger = 0);
    void Release(int finger = 0);

    void Back();
    void Type(std::string_view text);
    // Returns when the sound is over.
    void Speak(const std::filesystem::path& file);

    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    void CheckErrors();
    void Forget() { record = {}; }

    // Returns where it went.
    std::filesystem::path Shot(const std::filesystem::path& file);
    // For a failure: the end of the log, the reachable targets, and a screenshot under that name.
    std::string Diagnose(const std::string& name);

    Options options;
    Platform::SteppedClock clock;
    // Like the data folder, it outlives restarts.
    Platform::MemoryKeyring keyring;
    // When false, the computer has no browser: it opens no address that the game opens, and says so.
    bool browser = true;
    Record record;
    Statistics statistics;

private:
    void MakeEngine();
    void OnLogged(Log::Level level, const std::string& line);
    void RunFrame(double seconds);
    void Draw();
    Vec2 Aim(const Target& target);
    std::string WhyNone(const std::string& name, const std::function<std::string(const Node&)>& why) const;

    std::filesystem::path _temporaryFolder;
    // Held from the first start on, as the desktop's copy of the game holds it.
    std::optional<Platform::FolderLock> _lock;
    std::vector<std::function<void()>> _edits;
    std::vector<std::function<void()>> _setUps;
    std::optional<std::string> _accountSettings;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _errors;
    std::map<int, Vec2> _fingers;
    uint64_t _starts = 0;
    DateTime _pausedAt;
    std::unique_ptr<Platform::FramePacer> _pacer;
    std::unique_ptr<Platform::Window> _window;
    std::optional<Platform::Engine> _engine;
};

}
