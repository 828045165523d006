#pragma once

#include "minigames/birds/Bird.h"
#include "platform/tween/Tween.h"

namespace Tofkin::Minigames {

class EventController;

// Steps on a timer of its own. At each step it draws a chick or a balloon, which comes if the level has room for it.
class Hole : public Component {
public:
    enum class Event { Bird, Balloon };
    enum class Color { Blue, Green, Orange, Pink, Red, Yellow, Count };

    static void Describe(Fields<Hole>& fields);

    // The index chooses its entry of HolePauses.
    void Init(Ref<EventController> eventController, int holeIndex);
    void UpdateConfig(std::shared_ptr<const BirdsConfig> config);
    // Steps now, and from then on by itself. A tutorial step always draws the chick.
    void GameStep(bool isTutorial);
    // After UpdateConfig: takes the rest of the present step at the new speed.
    void ResetTimer();
    void PauseTimers(bool isPaused) { isPaused ? _timeTweener.Pause() : _timeTweener.Play(); }
    void KillTimer();

    Ref<Minigames::Bird> Bird() const { return _bird; }
    // Where its balloons appear.
    Vec3 Place() const { return _holePlace->Position(); }
    bool IsFree() const { return !_bird->IsLocked(); }

private:
    Event DrawEvent() const;
    void Tick(Event event);
    void StepAfter(float seconds);

    Ref<Node> _holePlace;
    Ref<Minigames::Bird> _bird;

    Ref<EventController> _eventController;
    int _index = 0;
    std::shared_ptr<const BirdsConfig> _config;
    float _oldGameStepTime = 0;
    Tween _timeTweener;
    // Seconds since the timer started.
    float _timer = 0;
};

}
