/*
 * Runs waves of moles against a clock and keeps the score and lives. Update sends a wave whenever
 * the pause has run out; the figures answer through the two shared MoleObject events, which change
 * Score or Hp. CatchMinigame keeps counts of its own from the events of Catch, and ends the game
 * at the last life.
 */
#include "minigames/catch/Catch.h"

#include "base/generic/RandomExtensions.h"
#include "minigames/ShakingObject.h"

namespace Qel::Pindle {

void Catch::Describe(Fields<Catch>& fields) {
    fields.Add("_shaking", &Catch::_shaking);
    fields.Add("_levels", &Catch::_levels);
    fields.Add("_minInterval", &Catch::_minInterval);
    fields.Add("_maxInterval", &Catch::_maxInterval);
    fields.Add("_civilFrize", &Catch::_civilFrize);
    fields.Add("_moleObjects", &Catch::_moleObjects);
    fields.Add("Delta", &Catch::Delta);
}

void Catch::Awake() {
    // The clock starts full, so the first wave goes as soon as _isStopped is cleared, not a whole
    // interval later.
    _interval = _time = _maxInterval;
    DisableMoles();
}

void Catch::Start() {
    Hp = StartHp;
    MoleObject::Catched().Add(this, &Catch::OnCatched);
    MoleObject::Missed().Add(this, &Catch::OnMissed);
    Timers::After(_civilFrize, {this, [this] { _isCivilFrize = false; }});
    Timers::After(1, {this, [this] { _isStopped = false; }});
}

void Catch::Update() {
    if (_isStopped || (_time += Time::Delta()) < _interval)
        return;
    _time = 0;
    _interval = std::max(_interval - Delta, _minInterval);
    // Last, because a new level inside puts the interval back to its maximum, which the shortening
    // above would cut at once.
    SendWave();
}

void Catch::SendWave() {
    for (int left = 1 + Platform::Random::Shared().Range(0, _currentDifficultyLevel + 1); left > 0; --left) {
        // Gathered anew each turn, since Appear marks its figure visible at once and it must not
        // be drawn twice.
        auto sunk = _moleObjects;
        std::erase_if(sunk, [](const auto& figure) { return figure->IsVisible(); });
        if (sunk.empty())
            return;
        CountAppearance();
        Generic::Extensions::RandomElement(sunk)->Appear(_isCivilFrize);
    }
}

void Catch::CountAppearance() {
    // Past the last level nothing is counted and the pause is no longer reset. With levels of 5
    // and 10, the fifth appearance opens level 1 and the tenth after it level 2.
    if (_currentDifficultyLevel >= std::ssize(_levels) || ++_appearsCounter < _levels[_currentDifficultyLevel])
        return;
    _interval = _maxInterval;
    _appearsCounter = 0;
    ++_currentDifficultyLevel;
    Log::Info("Level UP");
}

void Catch::DisableMoles() {
    for (const Ref<MoleObject>& figure : _moleObjects)
        figure->ChangeVisibleItem(false);
    _isStopped = true;
}

void Catch::ChangeHp() {
    if (--Hp <= 0)
        _isStopped = true;
    OnHpChanged();
}

void Catch::OnCatched(Ref<MoleObject> figure) {
    if (!figure->IsMole)
        return ChangeHp();
    ++Score;
    OnScoreChanged();
}

void Catch::OnMissed() {
    _shaking->IsShakingCamera(1, 1, 0);
    ChangeHp();
}

void CatchMinigame::Awake() {
    _catch = GetComponentInChildren<Catch>();
    _catch->ScoreChanged.Add(this, [this] { ++_currentScore; });
    _catch->HpChanged.Add(this, &CatchMinigame::OnHpChanged);
    // Set in Awake, because Catch reads it in Start.
    _catch->StartHp = _currentHp;
}

void CatchMinigame::OnHpChanged() {
    Log::Info("Current HP: {}", --_currentHp);
    if (_currentHp > 0)
        return;
    _catch->ScoreChanged.RemoveAll(this);
    _catch->HpChanged.RemoveAll(this);
    Done();
}

void CatchMinigame::Done() {
    if (!std::exchange(_done, true))
        _catch->DisableMoles();
}

}
