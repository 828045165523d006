#include "economy/chests/TimeChestController.h"

#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelController.h"
#include "core/state/GameStateProvider.h"
#include "economy/chests/ChestConfig.h"

namespace Tofkin::Chests {

void TimeChestController::Init() {
    _time = ConfigProviderProxy->ConfigProvider().TimeChestConfig->AndroidTime;
    UpdateChests();
    LevelController->LvlChangedSubject.Subscribe(this, [this](int) { StartChestTimer(); });
    if (GameStateProvider->CurrentLevel() > 1)
        StartChestTimer();
}

void TimeChestController::OnPause(bool paused) {
    if (paused)
        OnQuit();
    else
        UpdateChests();
}

void TimeChestController::OnQuit() {
    if (auto* state = Tofkin::GameStateProvider::Loaded())
        state->LastGameEnd = CurrentTimeProvider->CurrentTimeUtc();
}

void TimeChestController::UpdateChests() {
    if (_time <= 0)
        return;
    const DateTime left = GameStateProvider->GameState().LastGameEnd;
    if (left != DateTime())
        AddChests(static_cast<int>((CurrentTimeProvider->CurrentTimeUtc() - left).TotalMinutes() / _time));
}

void TimeChestController::StartChestTimer() {
    if (!std::exchange(_timerStarted, true))
        Timers::After(static_cast<float>(_time) * 60, {this, [this] { AddChests(1); }});
}

void TimeChestController::AddChests(int count) {
    auto& earned = GameStateProvider->GameState().ItemsParams.ChestsParams.AvailableTimeChest;
    for (int i = 0; i < count; ++i)
        earned.push_back(std::make_shared<::Config::TofkinConfig::Chest::TimeChest>());
}

}
