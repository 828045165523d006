#pragma once

#include "base/di/Dependency.h"
#include "ui/Localizers.h"

namespace Qel::TimeManagement {
class CurrentTimeProvider;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class LevelController;
}

namespace Tofkin::Chests {

// Counts the free chests that time earns: one for each whole interval away from the game, and one a run for an
// interval of play beyond level 1. ChestController shows them.
class TimeChestController : public SceneObject, public ILocalized {
public:
    // The most that wait at once: a day's worth at four hours apiece. A child opens them one by one on coming back,
    // so a week or a wrong clock earns no more than a day; and every save holds the list.
    static constexpr int MostWaiting = 6;

    void Init();
    // Adds those earned since the game was last left, one for each so many minutes, up to the most that wait.
    void UpdateChests(int time);
    // Only the first call of a run counts.
    void StartChestTimer();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::LevelController> LevelController{this};
    Dependency<Qel::TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    void NoteLeaving();
    // A save from before the bound may hold any number.
    void DropBeyondMostWaiting();
    // As many as there is room for.
    void AddChests(int64_t count);

    // The interval, in minutes.
    int _time = 0;
    bool _timerStarted = false;
};

}

namespace Tofkin {
using Chests::TimeChestController;
}
