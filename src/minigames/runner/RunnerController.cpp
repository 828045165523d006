/*
 * Drives the scene around one pause flag: while it is set, FixedUpdate returns at once. Start
 * builds the runners, the swipe surface and the track, then CountDown lifts the pause. From then
 * on each fixed step checks the track, then moves the objects, the player and the optional AI
 * runner, in that order. The player answers through events, which steer the camera or end the run.
 * The camera's height and sideways moves keep their own tweens, so either can be replaced without
 * stopping the other.
 */
#include "minigames/runner/RunnerController.h"

#include "base/input/TouchGameInput.h"
#include "minigames/runner/Bonus.h"
#include "minigames/runner/ControllerMovedObjects.h"
#include "minigames/runner/ParserRunner.h"
#include "minigames/runner/RunnerEffects.h"
#include "minigames/runner/RunnerPlayerAgent.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin::Runner {

using Tweens::Axis;

void RunnerController::Describe(Fields<RunnerController>& fields) {
    fields.Add("_controllerMovedObjects", &RunnerController::_controllerMovedObjects).Required();
    fields.Add("_difficultyRunner", &RunnerController::_difficultyRunner).Required();
    fields.Add("_parserRunner", &RunnerController::_parserRunner).Required();
    fields.Add("_shaking", &RunnerController::_shaking).Required();
    fields.Add("_camera", &RunnerController::_camera).Required();
    fields.Add("_char", &RunnerController::_char).Required();
    fields.Add("_ai", &RunnerController::_ai);
    fields.Add("_gameInput", &RunnerController::_gameInput).Required();
    fields.Add("_start", &RunnerController::_start);
    fields.Add("_sizeCell", &RunnerController::_sizeCell);
    fields.Add("_timeStarPause", &RunnerController::_timeStarPause);
    fields.Add("_positionCamera", &RunnerController::_positionCamera);
    fields.Add("_rotationCamera", &RunnerController::_rotationCamera);
    fields.Add("_timeDelayCamera", &RunnerController::_timeDelayCamera);
    fields.Add("_timeMoveCamera", &RunnerController::_timeMoveCamera);
    fields.Add("_timeDragCamera", &RunnerController::_timeDragCamera);
}

// The pause is raised although _isPause already starts as true, because listeners such as the bend
// effect learn of it only through the event. AddRunners must come before AddInput, which binds the
// swipes to _playerAgent.
void RunnerController::Start() {
    SetPause(true);
    AddRunners();
    AddInput();
    _parserRunner->LoadScene();
    StartRoutine(CountDown());
}

void RunnerController::AddRunners() {
    const Ref<Node> root = _controllerMovedObjects->GetNode();
    _playerAgent = _char.Instantiate<RunnerPlayerAgent>(root);
    _playerAgent->GetNode().SetActive(true);
    _playerAgent->GameOver.Add(this, &RunnerController::GameOver);
    // The player leaves a coin alone while this event has no observers, so this handler is what
    // makes coins collectable.
    _playerAgent->OnCoinCollision.Add(this, [](Ref<Coin> coin) { coin->OnPlayerCollision(); });
    _playerAgent->OnHill.Add(this, &RunnerController::UpdateCameraPosition);
    _playerAgent->OnShakingCamera.Add(this, &RunnerController::OnShakingCamera);
    _playerAgent->OnDragCamera.Add(this, &RunnerController::OnDragCamera);
    if (!_ai)
        return;
    _aiRunner = _ai.Instantiate<AIRunner>(root);
    _parserRunner->OnUpdatePathAi.Add(_aiRunner, &AIRunner::UpdatePath);
}

void RunnerController::AddInput() {
    const Ref<Node> surface = _gameInput.Instantiate(GetNode().Parent());
    surface->SetAsFirstSibling();
    // Anchors from 0 to 1 with no extra size stretch the swipe surface over its whole parent.
    surface->SetAnchors(Vec2(0), Vec2(1));
    surface->SetSizeDelta(Vec2(0));
    const auto input = surface->GetComponent<Qel::UserInput::IGameUiInput>();
    input->OnDrag.Add(_playerAgent, &RunnerPlayerAgent::OnDrag);
    input->OnPressUp.Add(_playerAgent, &RunnerPlayerAgent::OnEndDrag);
}

Routine RunnerController::CountDown() {
    constexpr float SwingSeconds = 2;
    SoundExtensions::Play(_start, _playerAgent->GetNode());
    co_await Wait::Seconds(_timeStarPause);
    _playerAgent->SetStart();
    if (_aiRunner)
        _aiRunner->SetStart();
    // Axis by axis, so that an early swipe or ramp can take one over.
    Tweens::LocalRotate(_camera, _rotationCamera, SwingSeconds);
    Tweens::LocalMove(_camera, Axis::X, _positionCamera.x, SwingSeconds);
    _cameraRise = Tweens::LocalMove(_camera, Axis::Y, _positionCamera.y, SwingSeconds);
    _cameraDrag = Tweens::LocalMove(_camera, Axis::Z, _positionCamera.z, SwingSeconds);
    _controllerMovedObjects->SetSpeed(_difficultyRunner->Speed());
    // Comes last, because FixedUpdate starts stepping the runners as soon as the pause is lifted.
    SetPause(false);
}

void RunnerController::FixedUpdate() {
    constexpr float OutOfSight = 5, LookAhead = 2;
    if (_isPause)
        return;
    // The track must not be empty here, as GetPosSegment(0) throws without a segment. If the
    // oldest segment ends at x 36, it is replaced once the player has passed 41.
    if (_playerAgent->GetNode().Position().x > _parserRunner->GetPosSegment(0) + OutOfSight)
        _parserRunner->ReloadSegment();
    // With the same end at 36, the route is asked for from x 34 on, and again at each step until
    // the oldest segment changes.
    if (_aiRunner && _aiRunner->GetNode().Position().x > _parserRunner->GetPosSegment(0) - LookAhead)
        _parserRunner->UpdatePathAi();
    _controllerMovedObjects->UpdateMovedObjects();
    _playerAgent->UpdateChar();
    if (_aiRunner)
        _aiRunner->UpdateAI();
}

void RunnerController::SetPause(bool pause) {
    _isPause = pause;
    IsPauseGame.Raise(pause);
}

void RunnerController::GameOver() {
    // Raised before Done, so its listeners run while the pause is not yet set.
    GameOverEv.Raise();
    Done();
}

void RunnerController::Done() {
    _controllerMovedObjects->GameOver();
    SetPause(true);
}

Routine RunnerController::DelayDone(float seconds) {
    co_await Wait::Seconds(seconds);
    Done();
}

void RunnerController::ResetGame() {
    _parserRunner->ReloadScene();
    _controllerMovedObjects->ResetGame();
    // The null route keeps the AI runner from swiping until UpdatePathAi brings a new one.
    _parserRunner->ResetPathAi();
    SetPause(false);
    _playerAgent->ResetGame();
}

void RunnerController::ResumeGame() {
    // Without this check a call in mid-run would clear the pieces of the oldest segment under a
    // running player.
    if (!_isPause)
        return;
    _parserRunner->ClearObstacles();
    _playerAgent->SetRun();
    _controllerMovedObjects->SetSpeed(_difficultyRunner->Speed());
    SetPause(false);
}

void RunnerController::OnDragCamera(float z) {
    // The old tween has to go first, or two would pull the camera's z towards different lanes.
    _cameraDrag.Kill();
    _cameraDrag = Tweens::LocalMove(_camera, Axis::Z, z, _timeDragCamera);
}

void RunnerController::OnShakingCamera(bool vertical) {
    // A crash passes true and a bump from the side false, which swaps the amounts 1 and 0.1.
    _shaking->IsShakingCamera(0, vertical ? 1 : 0.1f, vertical ? 0.1f : 1);
}

void RunnerController::UpdateCameraPosition(float posY, float time) {
    // Climb raises OnHill at each step of a ramp, and this lets the first one through. Once the
    // camera is up, other heights are ignored until a call with 0.
    if (_isUpCamera == (posY != 0))
        return;
    _isUpCamera = posY != 0;
    // Cancels a change that is still waiting out its delay. A tween that is already moving is
    // ended in MoveCameraToLevel.
    _levelChange.Stop();
    _levelChange = StartRoutine(MoveCameraToLevel(posY, time == 0 ? _timeMoveCamera : time));
}

Routine RunnerController::MoveCameraToLevel(float posY, float time) {
    constexpr float NearGround = 0.3f;
    co_await Wait::Seconds(_timeDelayCamera);
    _cameraRise.Kill();
    _cameraRise = Tweens::LocalMove(_camera, Axis::Y, _positionCamera.y + posY, time)
                      .OnComplete({this, [this] {
                                       // Brings the camera back if the player is low again when
                                       // the move ends. If it was already sent down, the guard in
                                       // UpdateCameraPosition makes this call do nothing.
                                       if (_playerAgent->GetNode().LocalPosition().y < NearGround)
                                           UpdateCameraPosition(0, 0);
                                   }});
}

}
