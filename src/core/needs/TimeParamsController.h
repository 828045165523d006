#pragma once

#include "base/di/Dependency.h"

namespace Config::TofkinConfig {
struct TimeParametr;
}
namespace Qel::TimeManagement {
class CurrentTimeProvider;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::Character {
class Parametr;
}

namespace Tofkin::TimeUtils {

class IBackgroundTimeProvider {
public:
    virtual ~IBackgroundTimeProvider() = default;
    // The whole seconds from one moment to the other.
    virtual int64_t GetTime(DateTime timeNow, DateTime timeWas) const = 0;
};

class UniversalTImeProvider : public IBackgroundTimeProvider {
public:
    int64_t GetTime(DateTime timeNow, DateTime timeWas) const override {
        return (timeNow - timeWas).ticks / TimeSpan::TicksPerSecond;
    }
};

// Changes the needs as time passes: tick by tick while the game runs, and all at once for the time spent away.
// Pause, resume and quit count only once the tutorial is complete.
class TimeParamsController : public SceneObject {
public:
    // The local preference that holds the moment up to which time away has been accounted for.
    static constexpr std::string_view TimeKey = "TimeKey";

    void RegisterParametr(Ref<Character::Parametr> parametr) { _parametrs.push_back(parametr); }
    // Starts the ticks and catches up. Once a scene, after the registrations.
    void StartTimer();

    // Notes the present moment. It reaches storage with the next save, together with the needs.
    void UpdateDate();
    // The two halves of a catch-up: measuring the time away, and applying it.
    void CalculateMissTime();
    void UpdateBackgroundDepended();
    // How long the pet would sleep on if the game closed now; 0 when it is awake.
    int GetSleepingBackgroundSeconds() const;
    // Moves the moment under TimeKey, as the saved record does with the base of the game's clock.
    static void MoveTimeKey(const MomentMove& move);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<IBackgroundTimeProvider> BackgroundTimeProvider{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Qel::TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};

private:
    using Row = ::Config::TofkinConfig::TimeParametr;

    void OnPause(bool paused) override;
    void OnQuit() override;

    const std::vector<Row>& Rows() const;
    void StartTicks(Ref<Character::Parametr> target, const Row& row);
    // Applies the whole ticks that fit into the seconds, with that change of each row.
    void ApplyTicks(int64_t seconds, float Row::*delta);

    std::vector<Ref<Character::Parametr>> _parametrs;
    int64_t _secondsAway = 0;
    bool _started = false;
};

namespace TimeFormater {

// "1 h 30 min", in the current language; seconds only below a minute.
std::string GetPerfectTimeString(float seconds);

}

}
