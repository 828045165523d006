#include "economy/chests/TimeChestController.h"

#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelController.h"
#include "core/state/GameStateProvider.h"
#include "economy/chests/ChestConfig.h"
#include "platform/core/Engine.h"

namespace Tofkin::Chests {

void TimeChestController::Init() {
    _time = ConfigProviderProxy->ConfigProvider().TimeChestConfig->AndroidTime;
    UpdateChests(_time);
    LevelController->LvlChangedSubject.Subscribe(this, [this](int) { StartChestTimer(); });
    if (GameStateProvider->CurrentLevel() > 1)
        StartChestTimer();
}

void TimeChestController::OnPause(bool paused) {
    if (paused)
        NoteLeaving();
    else
        UpdateChests(_time);
}

void TimeChestController::OnQuit() {
    // Closing a game that is already in the background must not forget the time since it went there.
    if (!Platform::Engine::Current().IsPaused())
        NoteLeaving();
}

void TimeChestController::NoteLeaving() {
    if (auto* state = Tofkin::GameStateProvider::Loaded())
        state->LastGameEnd = CurrentTimeProvider->CurrentTimeUtc();
}

void TimeChestController::UpdateChests(int time) {
    if (time <= 0)
        return;
    const DateTime left = GameStateProvider->GameState().LastGameEnd;
    if (left != DateTime())
        AddChests(static_cast<int>((CurrentTimeProvider->CurrentTimeUtc() - left).TotalMinutes() / time));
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
