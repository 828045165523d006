#pragma once

#include "minigames/MinigameWidgets.h"
#include "minigames/runner/CollisionChar.h"
#include "platform/tween/Tween.h"
#include "presentation/sound/Sound.h"

namespace Platform {
class Animator;
class ParticleSystem;
}

namespace Tofkin::Runner {

class BonusController;
class Coin;
class PathRunner;

// The bools of a runner's animator.
NAMED_ENUM(TypeAnim, IsIdle, IsRun, IsJump, IsFall, IsRight, IsLeft, IsHill, IsCrash);

// One kind of movement.
struct StateAnimChar {
    void SetAllState(bool value) { OnState = OnStateAnim = value; }
    bool Any() const { return OnState || OnStateAnim; }

    // The present touch asked for it; cleared when the finger lifts.
    bool OnState = false;
    // It is under way.
    bool OnStateAnim = false;
};

// A runner on the moving root: swipes make it jump and change lane, and contacts make it climb, land, bounce or crash.
// The ground has no collider; whatever else it stands on is a surface, into which its feet sink a little.
class RunnerPlayerAgent : public Component {
public:
    static void Describe(Fields<RunnerPlayerAgent>& fields);

    // One touch gives at most one jump, and one move each way.
    void OnDrag(Vec2 delta, Vec2 position);
    void OnEndDrag(Vec2 position);
    // One fixed step.
    void UpdateChar();

    virtual void SetStart();
    void SetRun();
    void ResetGame();
    void PauseGame(bool isPause);

    void ClearAllAnim();
    void SetAnim(TypeAnim type, bool value);
    // Also restores the flag of the jump, fall or run that goes on.
    void SetAnimAfterSwipe(TypeAnim type, bool value);

    // Height over time. Its last key but one is the top, and its last the landing.
    const Platform::Curve& JumpCurve() const { return _jumpCurve->Curve; }
    float SpeedX() const;

    Event<> GameOver;
    Event<Ref<Coin>> OnCoinCollision;
    // The height for which it is heading, and the seconds that will take (0 if unknown).
    Event<float, float> OnHill;
    // The z to which the camera should follow.
    Event<float> OnDragCamera;
    // True for a crash, false for a bump from the side.
    Event<bool> OnShakingCamera;
    // The rate of climb, in every step on a ramp.
    Event<float> JumpOnHill;

protected:
    // At once.
    void PutInLane(float z);

private:
    void Awake() override;
    void Start() override;

    void Jump();
    void ChangeLane(StateAnimChar& move, TypeAnim anim, float side);
    void SlideTo(float z, TypeAnim anim);
    void ReturnToRunningPlace();
    void Fly();
    float Climb();
    void CalculatePositionY(float rate);
    void FallToGround(float fromTime, float belowHeight);
    void UpdateLooks();
    void SetY(float y);
    bool IsAirborne() const { return _isJump.OnStateAnim || _isFall.OnStateAnim; }
    float KeyTime(int fromEnd) const;

    void CollisionEnter(Minigames::CollisionType type, Ref<Platform::Collider> other);
    void CollisionExit(Ref<Platform::Collider> other);
    void Bounce(const Platform::Collider& other, float side);
    void StandOn(Ref<Platform::Collider> surface, bool fromAbove);
    void StartClimb(Ref<Platform::Collider> ramp);
    void Crash(const Platform::Collider& wall);
    void LeaveSurface(Ref<Platform::Collider> surface);

    Ref<Platform::Rigidbody> _rb;
    Ref<Platform::Animator> _animator;
    std::shared_ptr<Tofkin::Minigames::StorableAnimationCurve> _jumpCurve;
    // Seconds for a change of lane.
    float _speedAnimChar = 1;
    // Its x on the moving root, how far it may stray from there, and the seconds that it takes to return.
    float _defaultLocalPos = 0;
    float _maxDelta = 1;
    float _time = 1;
    // Pixels by which a drag must favour one direction.
    int _deltaDrag = 1;
    // Its y is the ground's.
    Vec3 _startPosition{0};
    Vec3 _startRotation{0};
    // These four are optional.
    Ref<Platform::ParticleSystem> _particle;
    Ref<Node> _shadow;
    Ref<Node> _shieldLook;
    Ref<Node> _turboLook;
    Sound _run = Sound::None;
    Sound _turn = Sound::None;
    Sound _jump = Sound::None;
    Sound _getMoney = Sound::None;
    Sound _gameOver = Sound::None;

    Ref<BonusController> _bonusController;
    Ref<Minigames::CollisionChar> _collisionChar;
    float _widthTrack = 0;
    bool _isPause = true;
    StateAnimChar _isJump, _isFall, _isLeft, _isRight, _isHill;
    // The lane that it is in, or on its way to.
    float _posZ = 0;
    float _jumpStartHeight = 0;
    float _jumpTime = 0;
    bool _isSideColision = false;
    // The last two things that it met head-on.
    Ref<Platform::Collider> _beforeCollider, _currentCollider;
    std::vector<Ref<Platform::Collider>> _surfaces;
    // The ramp's length and height, and the x of its foot.
    Vec2 _sizeHill{0};
    float _hillStartX = 0;
    Subscription _ontoSlope;
    Tween _laneMove, _returnMove, _crashMove;
};

// A runner that arrives with an animation of its own, and then takes the middle lane.
class RunnerPlayerFirefly : public RunnerPlayerAgent {
public:
    static void Describe(Fields<RunnerPlayerFirefly>& fields);

    void SetStart() override;

private:
    Ref<Platform::Animator> _startAnim;
};

// Steers an agent along the routes of the track file, by the same swipes as a child's.
class AIRunner : public Component {
public:
    static void Describe(Fields<AIRunner>& fields);

    // Without a route it runs straight on.
    void UpdatePath(std::shared_ptr<const PathRunner> path, int pos);
    // One fixed step.
    void UpdateAI();
    void SetStart() { _playerAgent->SetStart(); }
    void SetRun() { _playerAgent->SetRun(); }

private:
    Vec2 ChooseSwipe();

    Ref<RunnerPlayerAgent> _playerAgent;

    std::shared_ptr<const PathRunner> _path;
    int _posSegment = 0;
    int _index = 0;
    // The lane of the last cell that it read.
    int _currentPath = 1;
};

}
