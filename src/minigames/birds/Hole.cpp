/*
 * Keeps one hole going by a chain of timers. Each step tries one event and then starts the timer
 * for the next. EventController decides whether the event may go and makes the balloons; the chick
 * is the hole's own.
 */
#include "minigames/birds/Hole.h"

#include "base/generic/RandomExtensions.h"
#include "minigames/birds/EventController.h"

namespace Tofkin::Minigames {

namespace RandomUtils = Qel::Generic::RandomUtils;

void Hole::Describe(Fields<Hole>& fields) {
    fields.Add("_holePlace", &Hole::_holePlace);
    fields.Add("_bird", &Hole::_bird);
}

void Hole::Init(Ref<EventController> eventController, int holeIndex) {
    _eventController = eventController;
    _index = holeIndex;
}

void Hole::UpdateConfig(std::shared_ptr<const BirdsConfig> config) {
    _oldGameStepTime = (_config ? _config : config)->GameStepTime;
    _config = std::move(config);
}

void Hole::GameStep(bool isTutorial) {
    if (const Event event = isTutorial ? Event::Bird : DrawEvent(); IsFree() && _eventController->CanEventGo(event))
        Tick(event);
    // Reached even when the event was refused, which is then dropped: the next step draws afresh.
    const auto& pause = _config->HolePauses[_index];
    StepAfter(RandomUtils::Range(pause.Min, pause.Max) + _config->GameStepTime);
}

Hole::Event Hole::DrawEvent() const {
    const BirdsLevel& level = _eventController->Level();
    return Qel::Generic::Extensions::RandomElement(std::array{Event::Bird, Event::Balloon}, [&](Event event) {
        return event == Event::Bird ? level.BirdWeight : level.BalloonWeight;
    });
}

void Hole::Tick(Event event) {
    if (event == Event::Balloon)
        return _eventController->SpawnBalloon(this);
    _bird->SendUp();
    _bird->ChangeColor(RandomUtils::Range(0, static_cast<int>(Color::Count)));
}

void Hole::ResetTimer() {
    // With 0.5 of an old 2 seconds gone and a new step time of 1, 0.75 seconds remain; past the
    // old step time it is 0.
    StepAfter(std::max(0.f, 1 - _timer / _oldGameStepTime) * _config->GameStepTime);
}

void Hole::KillTimer() {
    _timeTweener.Kill();
    _timer = 0;
}

void Hole::StepAfter(float seconds) {
    // Without this the previous timer would also end in a GameStep, and the hole would run two
    // chains.
    KillTimer();
    _timeTweener = Tweens::Value(0.f, seconds, seconds, {this, [this](float passed) { _timer = passed; }})
                       .SetEase(Ease::Linear)
                       .OnComplete({this, [this] { GameStep(false); }});
}

}
