/*
 * Holds the single running engine, drives its frames and answers for game time. Step advances the
 * clock, then takes the components and each phase's tasks and listeners through the frame in a
 * fixed order, asking before each stage whether a fault has halted the run. The clock, world and
 * scheduler are Globals, so they are dropped with the engine and the next one starts from zero.
 */
#include "platform/core/Engine.h"

#include "platform/PlatformTypes.h"
#include "platform/async/Scheduler.h"
#include "platform/canvas/Font.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Shipped.h"
#include "platform/scene/World.h"

#include <stdexcept>

namespace Platform {

namespace {

Engine* current = nullptr;

struct FrameClock {
    double now = 0;
    double realNow = 0;
    double unsteppedTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};

}

Engine::Engine(Options options) : _options(std::move(options)) {
    if (current)
        throw std::logic_error("An engine is already running");
    if (!_options.clock)
        throw std::invalid_argument("The engine needs a clock");
    // Globals may have been made while no engine ran; this run starts without them.
    Detail::DropGlobals();
    RegisterPlatformTypes();
    current = this;
    Shipped::Detail::Start();
    // Without it the game can't show a word, and each text that it lays out would fail on its own.
    try {
        Global<Font>();
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was set up is undone here,
        // and another engine can be made.
        Detail::DropGlobals();
        current = nullptr;
        throw;
    }
}

// The current engine is cleared last, so destructors of globals can still reach Engine::Current.
Engine::~Engine() {
    Link::SetTeardownsMuted(true);
    Global<Scheduler>().Clear();
    Global<World>().Abandon();
    Detail::DropGlobals();
    Link::SetTeardownsMuted(false);
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::IsRunning() {
    return current != nullptr;
}

std::filesystem::path Engine::DefaultShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tofkin";
}

void Engine::Step(double seconds) {
    auto& clock = Global<FrameClock>();
    auto& world = Global<World>();
    auto& scheduler = Global<Scheduler>();
    // After a halt the game's state can't be trusted, and what it would do next only adds errors to the first. A
    // damaged file that was read in the last phase halts it here, unless its reader named a fault first.
    const auto halted = [&] {
        // Log::Exception passes a ContentError to Halt, which sets _fault, so the test below has
        // to follow it.
        if (const auto damage = Shipped::TakeDamage())
            Log::Exception(*damage);
        return _fault.has_value();
    };
    const auto run = [&](Phase phase) {
        if (halted())
            return;
        scheduler.Run(phase);
        On(phase).RaiseGuarded();
    };

    // A stall moves realNow by its full length, but game time by LongestFrame at most, before
    // scaling.
    const double clamped = std::min(seconds, Time::LongestFrame);
    const double scaled = clamped * clock.scale;
    ++clock.frame;
    clock.realNow += seconds;
    clock.realDelta = static_cast<float>(clamped);
    clock.now += scaled;
    clock.delta = static_cast<float>(scaled);

    const auto call = [&](void (World::*callback)()) {
        if (!halted())
            (world.*callback)();
    };

    run(Phase::Begin);
    call(&World::StartNewcomers);

    clock.delta = Time::FixedDelta;
    // What is left over waits for the next frame: if FixedDelta were 0.02, a frame of 0.05 would
    // take two steps and keep 0.01. Delta gives the fixed length meanwhile.
    for (clock.unsteppedTime += scaled; !halted() && clock.unsteppedTime >= Time::FixedDelta;
         clock.unsteppedTime -= Time::FixedDelta) {
        world.FixedUpdate();
        On(Phase::FixedStep).RaiseGuarded();
        scheduler.Run(Phase::FixedStep);
    }
    clock.delta = static_cast<float>(scaled);

    run(Phase::Input);
    call(&World::Update);
    run(Phase::Update);
    run(Phase::Tweens);
    run(Phase::Animators);
    call(&World::LateUpdate);
    run(Phase::Late);
    run(Phase::EndOfFrame);
    call(&World::EndFrame);
    // Logs damage found during EndFrame now, rather than in the next frame, which may never come.
    halted();
}

void Engine::Halt(const ContentError& fault) {
    if (!_fault)
        _fault = fault;
    _quitRequested = true;
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused)
        return;
    Global<World>().TellPause(paused);
    PauseChanged.RaiseGuarded(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Global<World>().TellFocus(focused);
}

void Engine::Quit() {
    // Set before anything is told, so that a callback that calls Quit again does nothing.
    if (std::exchange(_hasQuit, true))
        return;
    Global<World>().TellQuit();
    Quitting.RaiseGuarded();
    Global<World>().DestroyAll();
}

namespace Time {

double Now() {
    return Global<FrameClock>().now;
}

float Delta() {
    return Global<FrameClock>().delta;
}

double RealNow() {
    return Global<FrameClock>().realNow;
}

float RealDelta() {
    return Global<FrameClock>().realDelta;
}

int64_t Frame() {
    return Global<FrameClock>().frame;
}

float Scale() {
    return Global<FrameClock>().scale;
}

// Takes effect with the next Step, which reads the scale once at its start; at zero, game time
// stands still.
void SetScale(float scale) {
    Global<FrameClock>().scale = std::max(scale, 0.0f);
}

const IClock& Clock() {
    return *Engine::Current().GetOptions().clock;
}

DateTime UtcNow() {
    return Clock().UtcNow();
}

DateTime LocalNow() {
    return (UtcNow() + Clock().ZoneOffset()).WithKind(DateTime::Kind::Local);
}

}

}
