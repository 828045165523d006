#pragma once

#include "platform/Platform.h"
#include "platform/tween/Tween.h"
#include "presentation/sound/Sound.h"

namespace Tofkin::Runner {

namespace Minigames {
class DifficultyRunner;
}
class AIRunner;
class ControllerMovedObjects;
class ParserRunner;
class RunnerPlayerAgent;
class ShakingObject;

// Conducts the runner's scene: the wait before the start, each step of the run, the camera, the crash and the restart.
// Its parent is the canvas that takes the swipes.
class RunnerController : public Component {
public:
    static void Describe(Fields<RunnerController>& fields);

    // A cell's length along the run, and the distance between lanes.
    Vec2 SizeCell() const { return _sizeCell; }

    // Runs again from the start, at once.
    void ResetGame();
    // Goes on from where it stopped, with the nearest pieces cleared away.
    void ResumeGame();
    void SetPause(bool pause);
    // Stops the run.
    void Done();
    Routine DelayDone(float seconds);

    Event<bool> IsPauseGame;
    // The cub has crashed.
    Event<> GameOverEv;

private:
    void Start() override;
    void FixedUpdate() override;

    void AddRunners();
    void AddInput();
    Routine CountDown();
    void GameOver();

    void OnDragCamera(float z);
    void OnShakingCamera(bool vertical);
    void UpdateCameraPosition(float posY, float time);
    Routine MoveCameraToLevel(float posY, float time);

    Ref<ControllerMovedObjects> _controllerMovedObjects;
    Ref<Minigames::DifficultyRunner> _difficultyRunner;
    Ref<ParserRunner> _parserRunner;
    Ref<ShakingObject> _shaking;
    Ref<Node> _camera;
    Template _char;
    // Optional.
    Template _ai;
    Template _gameInput;
    Sound _start = Sound::None;
    Vec2 _sizeCell{3, 2};
    float _timeStarPause = 3;
    // The camera's local pose for the run.
    Vec3 _positionCamera{0};
    Vec3 _rotationCamera{0};
    // Seconds: the wait before it changes level, that move, and following a change of lane.
    float _timeDelayCamera = 1;
    float _timeMoveCamera = 1;
    float _timeDragCamera = 1;

    Ref<RunnerPlayerAgent> _playerAgent;
    Ref<AIRunner> _aiRunner;
    bool _isPause = true;
    bool _isUpCamera = false;
    RoutineHandle _levelChange;
    Tween _cameraRise, _cameraDrag;
};

}
