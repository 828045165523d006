/*
 * Runs the game in this process on a clock that moves only when a caller asks. Start makes an
 * engine and launches the game in it; from then on Step advances the clock and RunFrame steps the
 * engine, draws, paces and turns logged errors into a Failure. The waits are loops over Step. The
 * game is running exactly while `_engine` holds a value, and a frame may end it, so code that
 * steps has to ask again afterwards.
 */
#include "play/Driver.h"

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "platform/audio/AudioManager.h"
#include "platform/data/Content.h"
#include "platform/data/Preferences.h"
#include "platform/desktop/Window.h"
#include "platform/device/App.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/OffscreenGl.h"
#include "platform/input/Input.h"
#include "platform/net/Net.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "play/Targets.h"

#include <algorithm>
#include <cstdlib>

namespace Play {

using namespace Platform;

// Nothing listens on port 1.
constexpr const char* NoServers = "{account: {_ip: '127.0.0.1:1'}, promo: {_serverPath: '127.0.0.1:1'}}";

Driver::Driver() : _pacer(std::make_unique<FramePacer>()) {
    Tofkin::RegisterGameTypes();
    Log::SetEcho(false);
    Log::Written().Add(this, &Driver::OnLogged);
}

// The engine goes before the lock and the folder last. Only a folder that MakeEngine made is
// removed; one that the caller chose stays.
Driver::~Driver() {
    _engine.reset();
    _lock.reset();
    if (std::error_code ignored; !_temporaryFolder.empty())
        std::filesystem::remove_all(_temporaryFolder, ignored);
}

void Driver::Given(std::function<void()> edit) {
    if (IsRunning())
        throw Failure("what is stored can be changed only while the game is not running");
    _edits.push_back(std::move(edit));
}

void Driver::OnEveryStart(std::function<void()> setUp) {
    if (IsRunning())
        setUp();
    // Kept even when it has just run, because the next Start makes a new engine that needs it too.
    _setUps.push_back(std::move(setUp));
}

// Start calls this twice when edits are waiting. The folder and the lock are then kept, and
// emplace destroys the former engine before it makes the new one.
void Driver::MakeEngine() {
    if (options.dataFolder.empty()) {
        std::string folder = std::filesystem::temp_directory_path() / "tofkin-play-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw Failure("can't make a temporary folder");
        options.dataFolder = _temporaryFolder = folder;
    }
    // The game copes with a folder that can't be made: it plays and saves nothing.
    std::error_code unwritable;
    std::filesystem::create_directories(options.dataFolder, unwritable);
    if (!_lock && !(_lock = FolderLock::Take(options.dataFolder)))
        throw Failure(fmt::format("another copy of the game is playing in {}", options.dataFolder.string()));
    // `_starts` grows only after both engines of a Start are made: with seed 1 the first run gets
    // 1 and the second 2, and the edits' engine has the seed of the run that follows it.
    _engine.emplace(Engine::Options{.dataFolder = options.dataFolder,
                                    .clock = &clock,
                                    .seed = options.seed + _starts,
                                    .keyring = options.useKeyring ? &keyring : nullptr});
    const glm::ivec2 area = Window::GameArea(options.size);
    Screen::SetSize(area.x, area.y);
    SystemInfo::Current().language = options.language;
    if (!options.window)
        Net::HoldTimeForTransfers();
    Content::Override("config/settings", NoServers);
    if (_accountSettings)
        Content::Override("config/settings", *_accountSettings);
    // Last, so that nothing above overwrites what a set-up changes. With edits waiting they run
    // for both engines.
    for (const auto& setUp : _setUps)
        setUp();
}

void Driver::Start() {
    if (IsRunning())
        throw Failure("the game is running already");
    if (options.window && !_window)
        _window = std::make_unique<Window>(Window::Kind::Shown, options.size.x, options.size.y);
    try {
        if (!_edits.empty()) {
            MakeEngine();
            // The list is emptied before the first edit runs, so a later Start repeats none of
            // them, even when one throws.
            for (const auto& edit : std::exchange(_edits, {}))
                edit();
            Preferences::Save();
        }
        MakeEngine();
    } catch (...) {
        // A half-made engine would count as a running game, and the next Start would refuse.
        _engine.reset();
        throw;
    }
    ++_starts;
    Global<HeadlessAudio>();
    AudioManager::Played().Add(this, [this](const std::string& name) { record.sounds.push_back(name); });
    App::UrlOpened().Add(this, [this](const std::string& url) {
        record.urls.push_back(url);
        if (!browser)
            App::UrlNotOpened().Raise(url);
    });
    Tofkin::Launch();
    // The time that the start took to make its engine is no frame's.
    _pacer->Lap();
    // The scene wakes at the end of one frame and starts in the next.
    Step(2);
}

// The preferences are saved after the engine's Quit, so that changes made while quitting are kept.
// The errors come last: when they throw, the game has already ended and can be started again.
void Driver::Quit() {
    RequireRunning();
    statistics.CountLive();
    _engine->Quit();
    Preferences::Save();
    _engine.reset();
    _fingers.clear();
    CheckErrors();
}

// Neither quits the engine nor saves the preferences. Errors that were not yet reported wait for
// the next CheckErrors, perhaps in the next run.
void Driver::Kill() {
    RequireRunning();
    statistics.CountLive();
    _engine.reset();
    _fingers.clear();
}

void Driver::Restart(double secondsBetween) {
    if (IsRunning())
        Quit();
    clock.Advance(secondsBetween);
    Start();
}

void Driver::Pause() {
    RequireRunning();
    Input::InjectCancel();
    _fingers.clear();
    _engine->SetFocused(false);
    _engine->SetPaused(true);
    _pausedAt = clock.now;
    CheckErrors();
}

void Driver::Resume() {
    RequireRunning();
    if (!_engine->IsPaused())
        throw Failure("the game is not paused");
    _engine->SetPaused(false);
    _engine->SetFocused(true);
    // Throws away the real time spent paused, since the pause reaches the game through the clock.
    // RunFrame is called without Step because that clock has already moved: Away(30) gives a first
    // frame of 30 s.
    _pacer->Lap();
    // As in the window, the first frame is as long as the pause was.
    RunFrame(std::max((clock.now - _pausedAt).TotalSeconds(), 0.0));
}

void Driver::Away(double seconds) {
    Pause();
    clock.Advance(seconds);
    Resume();
}

void Driver::RequireRunning() const {
    if (!IsRunning())
        throw Failure(_starts == 0 ? "the game has not been started" : "the game has quit");
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const bool running = IsRunning() && !_engine->IsPaused();
        // In the window a frame lasts as long as it took, as on the desktop: one that a download held counts whole.
        const double seconds = running && _window ? _pacer->Lap() : 1.0 / FrameRate;
        // The clock moves before the engine does. Without a running game it still moves by 1/60 s,
        // so Step(60) is a second even then.
        clock.Advance(seconds);
        if (running)
            RunFrame(seconds);
    }
}

void Driver::RunFrame(double seconds) {
    statistics.TimeLogic([&] { _engine->Step(seconds); });
    if (options.draw || _window)
        statistics.TimeDrawing([&] { Draw(); });
    if (options.realTime || _window)
        _pacer->Wait(FrameRate);
    if (_window && _window->DrainEvents())
        throw Failure("the window was closed");
    // Errors come before a wish to quit: if one frame brings both, the Failure is thrown and the
    // game is still running.
    CheckErrors();
    if (_engine->IsQuitRequested())
        Quit();
}

void Driver::Draw() {
    if (_window)
        return _window->Draw();
    RequireOffscreenGl();
    Graphics::DrawOffscreen();
}

void Driver::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds * FrameRate)));
}

// Asks before the first frame and again after the last, so 1 s means up to 60 frames and 61
// questions, and 0 s a single question. The limit counts frames, so in a window, where a frame may
// last longer, more game time can pass.
bool Driver::TryWaitUntil(const std::function<bool()>& condition, double seconds) {
    for (auto framesLeft = std::lround(seconds * FrameRate); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!TryWaitUntil(condition, seconds))
        throw Failure(fmt::format("waited {} s in vain until {}", seconds, what));
}

Ref<Node> Driver::WaitFor(const std::string& name, double seconds) {
    // Empty means ready. A node that is not touchable needs only to be visible. The same function
    // later words the reasons for the Failure.
    const auto whyNot = [](const Node& node) {
        return Targets::WhyHidden(node).value_or(Targets::IsTouchable(node) ? Targets::ReachOf(node).obstacle : "");
    };
    Ref<Node> ready;
    const auto isThere = [&] {
        // Fails at once when the game has quit, instead of waiting out the time for a node that
        // can't come.
        RequireRunning();
        for (const Ref<Node>& node : Targets::Find(name))
            if (!ready && whyNot(*node).empty())
                ready = node;
        return static_cast<bool>(ready);
    };
    if (!TryWaitUntil(isThere, seconds))
        throw Failure(fmt::format("after {} s, {}", seconds, WhyNone(name, whyNot)));
    return ready;
}

void Driver::WaitGone(const std::string& name, double seconds) {
    const auto isHidden = [](const Ref<Node>& node) { return Targets::WhyHidden(*node).has_value(); };
    // No node at all counts as gone, and so does a game that has quit.
    const auto isGone = [&] { return !IsRunning() || std::ranges::all_of(Targets::Find(name), isHidden); };
    if (!TryWaitUntil(isGone, seconds))
        throw Failure(fmt::format("after {} s, {} is still visible", seconds, Find(name)->Path()));
}

Ref<Node> Driver::Find(const std::string& name) const {
    RequireRunning();
    const auto nodes = Targets::Find(name);
    if (nodes.empty())
        throw Failure(*WhyHidden(name));
    const auto visible = std::ranges::find_if(nodes, [](const auto& node) { return !Targets::WhyHidden(*node); });
    return visible == nodes.end() ? nodes.front() : *visible;
}

std::optional<std::string> Driver::WhyHidden(const std::string& name) const {
    RequireRunning();
    if (std::ranges::any_of(Targets::Find(name), [](const auto& node) { return !Targets::WhyHidden(*node); }))
        return std::nullopt;
    return WhyNone(name, [](const Node& node) { return Targets::WhyHidden(node).value_or(""); });
}

std::optional<std::string> Driver::WhyUnreachable(const std::string& name) const {
    RequireRunning();
    if (std::ranges::any_of(Targets::Find(name), [](const auto& node) { return !!Targets::ReachOf(*node).place; }))
        return std::nullopt;
    return WhyNone(name, [](const Node& node) { return Targets::ReachOf(node).obstacle; });
}

std::string Driver::WhyNone(const std::string& name, const std::function<std::string(const Node&)>& why) const {
    constexpr size_t MostListed = 8;
    auto nodes = Targets::Find(name);
    if (nodes.empty())
        nodes = Targets::Find(name, Inactive::Include);
    std::string text = "no node called " + name + (nodes.empty() ? " exists" : " will do:");
    for (const Ref<Node>& node : nodes | std::views::take(MostListed))
        text += fmt::format("\n  {}: {}", node->Path(), why(*node));
    if (nodes.empty()) {
        // The first four characters after the last slash: "Menu/PlayButton" looks for "Play*".
        // Without a slash rfind gives npos, and adding 1 makes it 0, the start of the name.
        const std::string beginning = name.substr(name.rfind('/') + 1, 4);
        const auto similar = Targets::Find(beginning + "*", Inactive::Include);
        for (const Ref<Node>& node : similar | std::views::take(MostListed))
            text += "\n  but there is " + node->Path();
    }
    return text;
}

// The level is an index into Labels, so both must keep the same order. Errors are not thrown here,
// in the middle of whatever logged them, but wait in `_errors` for CheckErrors.
void Driver::OnLogged(Log::Level level, const std::string& line) {
    static constexpr const char* Labels[] = {"", "warning: ", "error: ", "exception: "};
    record.log.push_back(Labels[static_cast<int>(level)] + line);
    // Without account settings the game is pointed at a port where nothing listens, so this
    // complaint is expected. It is still in the record.
    if (!_accountSettings && line.starts_with("Fail to recieve remote config"))
        return;
    const auto allows = [&](const std::string& text) { return line.find(text) != std::string::npos; };
    if (level >= Log::Level::Error && std::ranges::none_of(_allowedErrors, allows))
        _errors.push_back(record.log.back());
}

void Driver::CheckErrors() {
    if (_errors.empty())
        return;
    std::string text = "the game logged";
    for (const std::string& error : std::exchange(_errors, {}))
        text += "\n  " + error;
    throw Failure(text);
}

std::filesystem::path Driver::Shot(const std::filesystem::path& file) {
    RequireRunning();
    if (!_window)
        RequireOffscreenGl();
    const auto path = std::filesystem::absolute(options.shotFolder / file);
    std::filesystem::create_directories(path.parent_path());
    Graphics::Capture().SavePng(path);
    return path;
}

std::string Driver::Diagnose(const std::string& name) {
    constexpr size_t LogLines = 12, LineLength = 200;
    std::string text = "The end of the log:\n";
    // Taking the smaller number keeps the unsigned subtraction from wrapping: of 5 lines it starts
    // at 0, of 100 at 88.
    for (size_t line = record.log.size() - std::min(record.log.size(), LogLines); line < record.log.size(); ++line)
        text += "  " + record.log[line].substr(0, LineLength) + "\n";
    if (!IsRunning())
        return text + "The game is not running.\n";
    // This describes a failure, so a further one, such as a screenshot that can't be made, joins
    // the text instead of hiding the first.
    try {
        text += fmt::format("At frame {} ({:.2f} s), with the scenes", Time::Frame(), Time::Now());
        for (const Ref<Scene>& scene : Scenes::All())
            text += scene->Name().empty() ? "" : " " + scene->Name();
        text += ", a finger can reach:\n" + Targets::DescribeReachable();
        const auto folder = options.shotFolder.empty() ? std::filesystem::temp_directory_path() : "";
        text += "Screenshot: " + Shot(folder / (name + "-failed.png")).string() + "\n";
    } catch (const std::exception& problem) {
        text += fmt::format("\nNo more can be told: {}\n", problem.what());
    }
    return text;
}

}
