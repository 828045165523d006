/*
 * Credits timed chests to the list in the saved game. Leaving the game notes the time, and
 * starting or resuming turns the time since then into chests; a single timer adds one more during
 * play. Both ways end in AddChests, which keeps the list within MostWaiting. Init must come first,
 * since it reads the interval that the rest depends on.
 */
#include "economy/chests/TimeChestController.h"

#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelController.h"
#include "core/state/GameStateProvider.h"
#include "economy/chests/ChestConfig.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace Tofkin::Chests {

namespace {

Store::ChestsParams::TimeChests& Waiting(Tofkin::GameStateProvider& state) {
    return state.GameState().ItemsParams.ChestsParams.AvailableTimeChest;
}

}

void TimeChestController::Init() {
    _time = ConfigProviderProxy->ConfigProvider().TimeChestConfig->AndroidTime;
    // An overlong list is cut before the time away is counted, so that the new chests are measured
    // against the bound.
    DropBeyondMostWaiting();
    UpdateChests(_time);
    LevelController->LvlChangedSubject.Subscribe(this, [this](int) { StartChestTimer(); });
    // A saved game already beyond level 1 may see no level change in this run, so its timer is
    // started here.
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
    // With no state loaded there is nothing to write to, and the time is not noted.
    if (auto* state = Tofkin::GameStateProvider::Loaded())
        state->LastGameEnd = CurrentTimeProvider->CurrentTimeUtc();
}

void TimeChestController::UpdateChests(int time) {
    if (time <= 0)
        return;
    const DateTime left = GameStateProvider->GameState().LastGameEnd;
    // A default date means that no leaving has been noted yet; counting from it would fill the
    // list at once.
    if (left == DateTime())
        return;
    // Whole intervals; a clock set back gives none, and one set centuries ahead no more than the most that wait.
    const double intervals = (CurrentTimeProvider->CurrentTimeUtc() - left).TotalMinutes() / time;
    // At 240 minutes apiece, 500 minutes away are 2.08 intervals and earn 2 chests. Clamping comes
    // before the cast because a double too large for the integer has no defined conversion.
    AddChests(static_cast<int64_t>(std::clamp(intervals, 0.0, double{MostWaiting})));
}

void TimeChestController::StartChestTimer() {
    // The exchange sets the flag and returns its old value, so later level changes don't start a
    // second timer. The delay is in seconds: 240 minutes become 14400.
    if (!std::exchange(_timerStarted, true))
        Timers::After(static_cast<float>(_time) * 60, {this, [this] { AddChests(1); }});
}

void TimeChestController::DropBeyondMostWaiting() {
    if (auto& waiting = Waiting(*GameStateProvider); std::ssize(waiting) > MostWaiting) {
        Log::Warning("{} timed chests were waiting; the first {} are kept", waiting.size(), MostWaiting);
        waiting.resize(MostWaiting);
    }
}

void TimeChestController::AddChests(int64_t count) {
    auto& waiting = Waiting(*GameStateProvider);
    // With 5 waiting and 3 earned, one is added and the other two are dropped, not owed.
    for (; count > 0 && std::ssize(waiting) < MostWaiting; --count)
        waiting.push_back(std::make_shared<::Config::TofkinConfig::Chest::TimeChest>());
}

}
