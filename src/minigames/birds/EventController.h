#pragma once

#include "minigames/birds/Hole.h"

namespace Tofkin::Minigames {

class Balloon;
class BalloonsController;
class BirdsController;
class SweetsController;

// Runs the field of the birds game: keeps the holes within the level's limits, and turns what chicks, sweets and
// balloons report into points, coins and hearts.
//
// It also leads the tutorial, which freezes the field twice and points: at the first chick until that is fed, and then
// at a balloon from the same hole until it bursts. Feeding another chick ends the tutorial for this game only.
class EventController : public Component {
public:
    static void Describe(Fields<EventController>& fields);

    void Init(Ref<BirdsController> controller);
    // Before each round. Throws when a hole has no pause in it.
    void UpdateConfig(std::shared_ptr<const BirdsConfig> config);
    void PauseGame(bool isPaused);

    // For the holes.
    const BirdsLevel& Level() const { return _config->Levels[_levelIndex]; }
    bool CanEventGo(Hole::Event eventType) const;
    void SpawnBalloon(Ref<Hole> hole);

private:
    void OnLevelStarted(int levelIndex, bool wereCurtainsUp);
    void OnLevelEnded(bool wereCurtainsDown);
    // The holes step on.
    void PauseObjects(bool isPaused);

    void OnBirdClicked(Ref<Bird> bird);
    void OnBirdMissed(Ref<Bird> bird);
    void OnSweetFlought(Ref<Bird> bird);
    void OnBalloonFlightBegan(Ref<Balloon> balloon);
    void OnBalloonFlightCompleted(Ref<Balloon> balloon);
    void OnBalloonLastHitStarted(Ref<Balloon> balloon);
    void OnGiftFlightCompleted(Ref<Balloon> balloon);

    void OnTutorialBirdAppeared(Ref<Bird> bird);
    void OnTutorialBirdDisappeared(Ref<Bird> bird);
    void FinishTutorialLevel(bool isSuccessful);
    // The field is frozen for as long as the pointer shows.
    void SpawnTutorialPointer(Vec3 pos);
    void DestroyTutorialPointer();

    std::vector<Ref<Hole>> _holes;
    Ref<BalloonsController> _balloonsController;
    Ref<SweetsController> _sweetsController;

    Ref<BirdsController> _controller;
    std::shared_ptr<const BirdsConfig> _config;
    int _levelIndex = 0;
    Ref<Bird> _tutorialBird;
    Ref<Node> _tutorialPointer;
};

}
