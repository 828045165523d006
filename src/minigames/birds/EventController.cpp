/*
 * Joins the holes, chicks, sweets and balloons on the field and passes their results to
 * BirdsController. A tap on a chick sends a sweet, and the landed sweet brings score; a missed
 * chick or an escaped bomb costs a heart, and gifts bring coins or hearts. Init wires the
 * callbacks, and UpdateConfig must follow before a round starts. The tutorial is one chick and
 * then a balloon from its hole, tracked by _tutorialBird and _tutorialPointer.
 */
#include "minigames/birds/EventController.h"

#include "minigames/birds/BalloonsController.h"
#include "minigames/birds/BirdsController.h"
#include "minigames/birds/Sweets.h"
#include "platform/canvas/Canvas.h"

namespace Tofkin::Minigames {

namespace {
constexpr int TutorialPointerOrder = 7;
}

void EventController::Describe(Fields<EventController>& fields) {
    fields.Add("_holes", &EventController::_holes);
    fields.Add("_balloonsController", &EventController::_balloonsController);
    fields.Add("_sweetsController", &EventController::_sweetsController);
}

void EventController::Init(Ref<BirdsController> controller) {
    _controller = controller;
    _balloonsController->Init(controller);
    controller->LevelStarted.Add(this, &EventController::OnLevelStarted);
    controller->LevelEnded.Add(this, &EventController::OnLevelEnded);
    _sweetsController->SweetFlought.Add(this, &EventController::OnSweetFlought);
    for (int index = 0; const Ref<Hole>& hole : _holes) {
        hole->Init(this, index++);
        hole->Bird()->Init({this, &EventController::OnBirdClicked}, {this, &EventController::OnBirdMissed});
        hole->Bird()->InitTutorial({this, &EventController::OnTutorialBirdAppeared},
                                   {this, &EventController::OnTutorialBirdDisappeared});
    }
}

void EventController::UpdateConfig(std::shared_ptr<const BirdsConfig> config) {
    // Checked before anything changes, so a failure leaves the previous config in place. Spare
    // entries are fine: nine holes accept ten pauses.
    if (config->HolePauses.size() < _holes.size())
        throw std::runtime_error(fmt::format("The birds game needs {} HolePauses", _holes.size()));
    _config = std::move(config);
    _sweetsController->UpdateConfig(_config);
    for (const Ref<Hole>& hole : _holes) {
        hole->UpdateConfig(_config);
        hole->Bird()->UpdateAnimations(*_config);
    }
}

// PrepareRound has already called UpdateConfig, so _config is the new round's. After curtains the
// holes start afresh; otherwise balloons and sweets under way are switched to the new speed.
void EventController::OnLevelStarted(int levelIndex, bool wereCurtainsUp) {
    _levelIndex = levelIndex;
    if (wereCurtainsUp) {
        for (const Ref<Hole>& hole : _holes)
            hole->GameStep(_controller->IsTutorial());
        return;
    }
    for (const Ref<Hole>& hole : _holes)
        hole->ResetTimer();
    _balloonsController->UpdateBalloons(_config);
    _sweetsController->UpdateSweets(*_config);
}

// Without the curtains, everything moves on into the next round.
void EventController::OnLevelEnded(bool wereCurtainsDown) {
    if (!wereCurtainsDown)
        return;
    _tutorialBird = {};
    DestroyTutorialPointer();
    for (const Ref<Hole>& hole : _holes) {
        hole->KillTimer();
        hole->Bird()->SendInit();
        // A chick may have been waiting for its sweet, and would still loop at its next
        // appearance.
        hole->Bird()->SetIdleLoop(false);
    }
    _balloonsController->Clear();
}

void EventController::PauseGame(bool isPaused) {
    PauseObjects(isPaused);
    for (const Ref<Hole>& hole : _holes)
        hole->PauseTimers(isPaused);
}

// Leaves the holes' timers alone, unlike PauseGame: the tutorial pointer halts only chicks,
// balloons and sweets.
void EventController::PauseObjects(bool isPaused) {
    for (const Ref<Hole>& hole : _holes)
        hole->Bird()->Pause(isPaused);
    _balloonsController->PauseBalloons(isPaused);
    _sweetsController->PauseSweets(isPaused);
}

bool EventController::CanEventGo(Hole::Event eventType) const {
    const bool isTutorial = _controller->IsTutorial();
    // The tutorial's balloon skips this test; OnTutorialBirdDisappeared spawns it directly.
    if (eventType == Hole::Event::Balloon)
        return !isTutorial && _balloonsController->BalloonsCount() < Level().BalloonStepCount;
    const auto birdsUp = std::ranges::count_if(_holes, [](const auto& hole) { return !hole->IsFree(); });
    // With a BirdStepCount of 3, a chick may go at two taken holes but not at three.
    return birdsUp < (isTutorial ? 1 : Level().BirdStepCount);
}

void EventController::SpawnBalloon(Ref<Hole> hole) {
    _balloonsController->Spawn({.Config = _config,
                                .LevelIndex = _levelIndex,
                                .Hole = hole,
                                .IsTutorial = _controller->IsTutorial(),
                                .FallOrder = _sweetsController->Order(),
                                .OnFlightBegan = {this, &EventController::OnBalloonFlightBegan},
                                .OnFlightCompleted = {this, &EventController::OnBalloonFlightCompleted},
                                .OnLastHitStarted = {this, &EventController::OnBalloonLastHitStarted},
                                .OnGiftFlightCompleted = {this, &EventController::OnGiftFlightCompleted}});
}

void EventController::OnBirdClicked(Ref<Bird> bird) {
    // Keeps the chick from giving up while the sweet is in the air; OnSweetFlought lifts it.
    bird->SetIdleLoop(true);
    _sweetsController->SendSweet(bird);
}

void EventController::OnBirdMissed(Ref<Bird>) {
    _controller->DecreaseMistakes();
}

void EventController::OnSweetFlought(Ref<Bird> bird) {
    // Taken first, because FinishTutorialLevel may end the tutorial, and this sweet would then
    // earn BirdScore.
    const int points = _controller->IsTutorial() ? 1 : Level().BirdScore;
    DestroyTutorialPointer();
    bird->SetIdleLoop(false);
    bird->SendEat();
    // In normal play _tutorialBird is empty, so this passes and FinishTutorialLevel returns at
    // once. In the tutorial, feeding another chick ends it without success.
    if (bird != _tutorialBird)
        FinishTutorialLevel(false);
    _controller->AddScore(points);
}

void EventController::OnBalloonFlightBegan(Ref<Balloon> balloon) {
    balloon->OnFlightBegan();
    if (_controller->IsTutorial())
        SpawnTutorialPointer(balloon->Position());
}

void EventController::OnBalloonFlightCompleted(Ref<Balloon> balloon) {
    if (balloon->BalloonType() == BalloonType::Bomb) {
        // Does nothing during immortality, yet the bomb still shakes the screen.
        _controller->DecreaseMistakes();
        _controller->Shake();
        SoundExtensions::Play(Sound::SFX0104_Bomb);
    }
    _balloonsController->DestroyBalloon(balloon);
}

void EventController::OnBalloonLastHitStarted(Ref<Balloon> balloon) {
    balloon->OnLastHitStarted();
    FinishTutorialLevel(true);
}

void EventController::OnGiftFlightCompleted(Ref<Balloon> balloon) {
    if (balloon->BalloonType() == BalloonType::Red)
        _controller->AddMoney(balloon->Gift()->GetNode().Position(), balloon->Gift()->Score());
    else if (balloon->BalloonType() == BalloonType::Green)
        _controller->IncreaseMistakes();
    // Comes last, because the gift's position and score are read above.
    _balloonsController->DestroyBalloon(balloon);
}

void EventController::OnTutorialBirdAppeared(Ref<Bird> bird) {
    // Only the first chick gets the pointer; later ones find _tutorialBird set.
    if (!_controller->IsTutorial() || _tutorialBird)
        return;
    _tutorialBird = bird;
    SpawnTutorialPointer(bird->MouthPosition());
}

void EventController::OnTutorialBirdDisappeared(Ref<Bird> bird) {
    // Runs in normal play too, after a chick has eaten, but _tutorialBird is empty then and
    // nothing matches.
    if (bird == _tutorialBird)
        SpawnBalloon(bird->GetComponentInParent<Hole>());
}

void EventController::FinishTutorialLevel(bool isSuccessful) {
    if (!_controller->IsTutorial())
        return;
    _tutorialBird = {};
    DestroyTutorialPointer();
    _controller->CloseTutorial(isSuccessful);
}

void EventController::SpawnTutorialPointer(Vec3 pos) {
    DestroyTutorialPointer();
    // Has to follow DestroyTutorialPointer, which may resume the field. While it is halted, the
    // chick can't run out of time and the balloon can't fly off.
    PauseObjects(true);
    _tutorialPointer = _controller->TutorialPointerPrefab().Instantiate(_controller->GetNode());
    _tutorialPointer->SetPosition(pos);
    const auto canvas = _tutorialPointer->AddComponent<Platform::Canvas>();
    // Lets the pointer sort by its own order rather than its parent's.
    canvas->overrideSorting = true;
    canvas->sortingOrder = TutorialPointerOrder;
}

void EventController::DestroyTutorialPointer() {
    if (!_tutorialPointer)
        return;
    std::exchange(_tutorialPointer, {})->Destroy();
    // The field stays still if the game is over by now.
    PauseObjects(_controller->IsGameOver());
}

}
