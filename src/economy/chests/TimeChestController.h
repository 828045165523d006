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
    void Init();
    // Adds those earned since the game was last left, one for each so many minutes.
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
    void AddChests(int count);

    // The interval, in minutes.
    int _time = 0;
    bool _timerStarted = false;
};

}

namespace Tofkin {
using Chests::TimeChestController;
}
