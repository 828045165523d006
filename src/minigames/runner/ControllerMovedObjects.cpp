/*
 * Sets the velocity of the moving node from the current stage's pace and the running speed
 * bonuses. UpdateMovedObjects counts a stage's time down and takes the next one from
 * DifficultyRunner, and each change ends in SetSpeed.
 */
#include "minigames/runner/ControllerMovedObjects.h"

#include "platform/physics/Collider.h"

#include <numeric>

namespace Tofkin::Runner {

void Minigames::DifficultyRunner::Describe(Fields<DifficultyRunner>& fields) {
    fields.Add("_speedCamera", &DifficultyRunner::_speedCamera);
}

void Minigames::DifficultyRunner::UpdateDifficulty(float& timeRun, float& speed) {
    // Has to precede Speed(), which multiplies by this factor: a `_speedCamera` of 6 and a factor
    // of 1.5 give 9.
    _koefSpeed = Difficulty.at(IndexDifficulty).koeffSpeed;
    timeRun = Time();
    speed = Speed();
}

void Minigames::DifficultyRunner::ResetDifficulty() {
    IndexDifficulty = 0;
    _koefSpeed = 1;
}

void ControllerMovedObjects::Describe(Fields<ControllerMovedObjects>& fields) {
    fields.Add("_rb", &ControllerMovedObjects::_rb).Required();
    fields.Add("_difficultyRunner", &ControllerMovedObjects::_difficultyRunner).Required();
}

void ControllerMovedObjects::UpdateMovedObjects() {
    _timeRun -= Time::FixedDelta;
    // The last stage has no end.
    if (_timeRun > 0 || _difficultyRunner->IndexDifficulty >= std::ssize(_difficultyRunner->Difficulty) - 1)
        return;
    // At a standstill the index stays, and the current stage's own time and pace are taken on.
    if (_speed != 0)
        _difficultyRunner->IncrementDifficulty();
    float speed = 0;
    _difficultyRunner->UpdateDifficulty(_timeRun, speed);
    SetSpeed(speed);
}

void ControllerMovedObjects::SetSpeed(float speed) {
    // Kept without bonuses, so that adding or removing one can recompute the sum: 8 with bonuses
    // of 2 and 3 moves at 13.
    _speed = speed;
    _rb->velocity = {speed == 0 ? 0 : std::accumulate(_speedBonus.begin(), _speedBonus.end(), speed), 0, 0};
}

void ControllerMovedObjects::AddSpeedBonus(float bonus) {
    _speedBonus.push_back(bonus);
    SetSpeed(_speed);
}

void ControllerMovedObjects::RemoveSpeedBonus(float bonus) {
    // Drops a single entry, even if several bonuses have the same value.
    if (const auto found = std::ranges::find(_speedBonus, bonus); found != _speedBonus.end())
        _speedBonus.erase(found);
    SetSpeed(_speed);
}

void ControllerMovedObjects::ResetGame() {
    _timeRun = 0;
    // Before SetSpeed, or the old bonuses would count in the new run.
    _speedBonus.clear();
    GetNode().SetPosition(Vec3(0));
    SetSpeed(_difficultyRunner->Speed());
}

}
