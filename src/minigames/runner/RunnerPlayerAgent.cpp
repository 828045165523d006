/*
 * Moves a runner by script: a curve gives its height in a jump or fall, tweens move it between
 * lanes, and its body's velocity is used just to climb ramps. Swipes and contacts set state flags
 * and the list of surfaces underfoot, and UpdateChar turns these into a position at each fixed
 * step. Contacts are sorted into pickups, side bumps, surfaces, ramps and walls. Forward speed
 * belongs to the parent node. The AI runner steers the same kind of agent by sending it made-up
 * swipes along a route.
 */
#include "minigames/runner/RunnerPlayerAgent.h"

#include "minigames/runner/Bonus.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/Segment.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin::Runner {

using namespace Minigames;
using Platform::Collider;
using enum TypeAnim;

namespace {

// How deep the feet stand in a surface's collider, so that the contact lasts.
constexpr float Sink = 0.2f;
// Signs along world z. With a lane width of 2 the lanes lie at 2, 0 and -2 from left to right.
constexpr float Left = 1, Right = -1;
// The camera follows a change of lane halfway.
constexpr float CameraShare = 0.5f;

}

void RunnerPlayerAgent::Describe(Fields<RunnerPlayerAgent>& fields) {
    fields.Add("_rb", &RunnerPlayerAgent::_rb).Required();
    fields.Add("_animator", &RunnerPlayerAgent::_animator);
    fields.Add("_jumpCurve", &RunnerPlayerAgent::_jumpCurve).Required();
    fields.Add("_speedAnimChar", &RunnerPlayerAgent::_speedAnimChar);
    fields.Add("_defaultLocalPos", &RunnerPlayerAgent::_defaultLocalPos);
    fields.Add("_maxDelta", &RunnerPlayerAgent::_maxDelta);
    fields.Add("_time", &RunnerPlayerAgent::_time);
    fields.Add("_deltaDrag", &RunnerPlayerAgent::_deltaDrag);
    fields.Add("_startPosition", &RunnerPlayerAgent::_startPosition);
    fields.Add("_startRotation", &RunnerPlayerAgent::_startRotation);
    fields.Add("_particle", &RunnerPlayerAgent::_particle);
    fields.Add("_shadow", &RunnerPlayerAgent::_shadow);
    fields.Add("_shieldLook", &RunnerPlayerAgent::_shieldLook);
    fields.Add("_turboLook", &RunnerPlayerAgent::_turboLook);
    fields.Add("_run", &RunnerPlayerAgent::_run);
    fields.Add("_turn", &RunnerPlayerAgent::_turn);
    fields.Add("_jump", &RunnerPlayerAgent::_jump);
    fields.Add("_getMoney", &RunnerPlayerAgent::_getMoney);
    fields.Add("_gameOver", &RunnerPlayerAgent::_gameOver);
    // The key before the last marks where a jump turns into a fall, so KeyTime(1) would read out
    // of range on a curve with one key.
    fields.Check([](const RunnerPlayerAgent& agent) {
        if (agent._jumpCurve && agent.JumpCurve().Keys().size() < 2)
            throw Platform::DataError("_jumpCurve needs at least two keys");
    });
}

void RunnerPlayerAgent::Awake() {
    const auto controller = Scenes::FindComponent<RunnerController>();
    controller->IsPauseGame.Add(this, &RunnerPlayerAgent::PauseGame);
    _widthTrack = controller->SizeCell().y;
    _bonusController = Scenes::FindComponent<BonusController>();
    _jumpStartHeight = _startPosition.y;
}

void RunnerPlayerAgent::Start() {
    _collisionChar = GetComponentInChildren<CollisionChar>();
    _collisionChar->OnCollisionEnter.Add(this, &RunnerPlayerAgent::CollisionEnter);
    _collisionChar->OnCollisionExit.Add(this, &RunnerPlayerAgent::CollisionExit);
    GetNode().SetLocalPosition(_startPosition);
    GetNode().SetLocalEuler(_startRotation);
    // Read after the start position is set, since _posZ is the world z of the lane that later
    // swipes count from.
    _posZ = GetNode().Position().z;
}

void RunnerPlayerAgent::SetStart() {
    SoundExtensions::Play(_run, GetNode());
    SetAnim(IsRun, true);
}

void RunnerPlayerAgent::SetRun() {
    ClearAllAnim();
    SetAnim(IsRun, true);
}

void RunnerPlayerAgent::ResetGame() {
    _crashMove.Kill();
    _beforeCollider = _currentCollider = {};
    // Snaps to the nearest lane: at z 1.3 and width 2, 0.65 rounds to 1, which gives z 2. The
    // clamp keeps the result on the track.
    PutInLane(std::clamp(std::round(GetNode().Position().z / _widthTrack), Right, Left) * _widthTrack);
    SetRun();
}

void RunnerPlayerAgent::PutInLane(float z) {
    _laneMove.Kill();
    // The lane move is ended before its arrival, so the flags that the arrival would clear are
    // cleared here. Left set, they would block later swipes.
    _isLeft.OnStateAnim = _isRight.OnStateAnim = _isSideColision = false;
    _posZ = z;
    GetNode().SetPosition({Vec2(GetNode().Position()), z});
    OnDragCamera.Raise(z * CameraShare);
}

void RunnerPlayerAgent::PauseGame(bool isPause) {
    _isPause = isPause;
    // Or one that is on a ramp would go on rising.
    _rb->velocity = Vec3(0);
    SetAnim(IsIdle, isPause);
}

void RunnerPlayerAgent::ClearAllAnim() {
    // Each flag that SetAnim can switch on in this file is listed. One left out would stay on
    // beside the next animation.
    for (const TypeAnim type : {IsIdle, IsRun, IsJump, IsFall, IsRight, IsLeft, IsHill, IsCrash})
        SetAnim(type, false);
}

void RunnerPlayerAgent::SetAnim(TypeAnim type, bool value) {
    if (_animator)
        _animator->SetBool(EnumName(type), value);
}

void RunnerPlayerAgent::SetAnimAfterSwipe(TypeAnim type, bool value) {
    SetAnim(type, value);
    // A lane change hides the jump or fall it happened in, so that one is shown again. While
    // paused, nothing is set, and IsIdle is not joined by IsRun.
    if (_isJump.OnStateAnim)
        SetAnim(IsJump, true);
    else if (_isFall.OnStateAnim)
        SetAnim(IsFall, true);
    else if (!_isPause)
        SetAnim(IsRun, true);
}

float RunnerPlayerAgent::SpeedX() const {
    // The parent carries the run, while UpdateChar keeps this runner's own x velocity at 0. The
    // ramp code divides by this speed, so the parent has to be moving by then.
    return GetNode().Parent()->GetComponent<Platform::Rigidbody>()->velocity.x;
}

void RunnerPlayerAgent::OnDrag(Vec2 delta, Vec2) {
    if (_isPause)
        return;
    // One direction must beat the other by more than _deltaDrag. With 10, a drag of (4, 20) jumps,
    // (-20, 4) goes left, and (12, 15) does nothing. A downward drag matches neither branch.
    if (delta.y - std::abs(delta.x) > _deltaDrag)
        Jump();
    else if (std::abs(delta.x) - std::abs(delta.y) > _deltaDrag)
        delta.x < 0 ? ChangeLane(_isLeft, IsLeft, Left) : ChangeLane(_isRight, IsRight, Right);
}

void RunnerPlayerAgent::OnEndDrag(Vec2) {
    // OnState lasts as long as the touch and OnStateAnim as long as the move, so holding the
    // finger down doesn't repeat a move. _isHill is left out because it follows the ramp, not the
    // finger.
    _isRight.OnState = _isLeft.OnState = _isFall.OnState = _isJump.OnState = false;
}

void RunnerPlayerAgent::Jump() {
    if (_isJump.Any() || _isFall.Any())
        return;
    // Forgetting both colliders lets the surface it jumped from count as a new contact when it
    // lands there again.
    _beforeCollider = _currentCollider = {};
    _isJump.SetAllState(true);
    _isHill.OnState = false;
    _jumpTime = 0;
    // The curve is added to this height, so a jump from the top of a piece starts from there.
    _jumpStartHeight = GetNode().Position().y;
    SoundExtensions::Play(_jump);
    ClearAllAnim();
    SetAnim(IsJump, true);
}

void RunnerPlayerAgent::ChangeLane(StateAnimChar& move, TypeAnim anim, float side) {
    // Compares the lane it is heading for, not where it is now. At z 2 and width 2, left gives 2
    // >= 2 and is refused, while right gives -2 and is allowed.
    if (move.Any() || _posZ * side >= _widthTrack)
        return;
    move.SetAllState(true);
    SlideTo(_posZ + side * _widthTrack, anim);
    SoundExtensions::Play(_turn);
    ClearAllAnim();
    SetAnim(anim, true);
}

void RunnerPlayerAgent::SlideTo(float z, TypeAnim anim) {
    _posZ = std::clamp(z, -_widthTrack, _widthTrack);
    OnDragCamera.Raise(_posZ * CameraShare);
    // A move the other way is cut short.
    (anim == IsLeft ? _isRight : _isLeft).OnStateAnim = false;
    SetAnim(anim == IsLeft ? IsRight : IsLeft, false);
    _laneMove.Kill();
    const Action arrive{this, [this, anim] {
                            // Both flags are cleared because a bounce also slides here without
                            // setting a flag of its own.
                            _isLeft.OnStateAnim = _isRight.OnStateAnim = false;
                            SetAnimAfterSwipe(anim, false);
                        }};
    _laneMove = Tweens::Move(GetNode(), Tweens::Axis::Z, _posZ, _speedAnimChar).OnComplete(arrive);
}

// The order matters: lost surfaces are dropped first, so that a fall they cause begins with Fly in
// the same step. The height check comes after the moves to keep the runner from ending below its
// ground level.
void RunnerPlayerAgent::UpdateChar() {
    ReturnToRunningPlace();
    // A segment that is taken away from under its feet raises no exit.
    for (const Ref<Collider>& surface : std::vector(_surfaces))
        if (!surface || !surface->IsActiveAndEnabled())
            LeaveSurface(surface);
    if (IsAirborne())
        Fly();
    _rb->velocity = {0, _isHill.OnState ? Climb() : 0, 0};
    if (GetNode().Position().y < _startPosition.y)
        SetY(_startPosition.y);
    UpdateLooks();
}

void RunnerPlayerAgent::ReturnToRunningPlace() {
    // Without the check for a running tween, each step beyond _maxDelta would start the return
    // anew.
    if (!_returnMove && std::abs(_defaultLocalPos - GetNode().LocalPosition().x) > _maxDelta)
        _returnMove = Tweens::LocalMove(GetNode(), Tweens::Axis::X, _defaultLocalPos, _time);
}

float RunnerPlayerAgent::KeyTime(int fromEnd) const {
    // Counts from the back: 0 is the last key, the end of the fall, and 1 the key before it, where
    // the fall begins.
    return JumpCurve().Keys().rbegin()[fromEnd].time;
}

void RunnerPlayerAgent::Fly() {
    // Time runs along the curve: up to the key before the last it is a jump, then a fall, and at
    // the last key it either lands or goes on falling.
    _jumpTime += Time::FixedDelta;
    const float height = _jumpStartHeight + JumpCurve().Evaluate(_jumpTime);
    if (_jumpTime < KeyTime(0)) {
        if (_jumpTime >= KeyTime(1) && _isJump.OnStateAnim) {
            _isJump.OnStateAnim = false;
            _isFall.SetAllState(true);
            SetAnim(IsJump, false);
            SetAnim(IsFall, true);
        }
        SetY(height);
    } else if (_surfaces.empty() && _jumpStartHeight != _startPosition.y) {
        // It took off from something high, and there is nothing to land on.
        constexpr float PastTheTop = 0.15f;
        // FallToGround sets the take-off height to ground level itself, so when this second fall
        // ends, the landing branch is taken.
        FallToGround(KeyTime(1) + PastTheTop, height - Sink);
    } else {
        SetY(_jumpStartHeight);
        _isJump.OnStateAnim = false;
        _isFall.SetAllState(false);
        SetAnim(IsFall, false);
        SetAnim(IsRun, true);
    }
}

// Joins the falling half of a jump from the ground.
void RunnerPlayerAgent::FallToGround(float fromTime, float belowHeight) {
    // Sends the camera back down, as the runner is leaving the raised level.
    OnHill.Raise(0, 0);
    _jumpStartHeight = _startPosition.y;
    _jumpTime = fromTime;
    // Looks for the point where the curve, measured from the ground, is no higher than
    // belowHeight. If it drops evenly from 2 at 0.5 s to 0 at 1 s, a limit of 1 joins at about
    // 0.75 s. The last key's time bounds the search.
    while (_jumpTime < KeyTime(0) && _jumpStartHeight + JumpCurve().Evaluate(_jumpTime) > belowHeight)
        _jumpTime += Time::FixedDelta;
}

float RunnerPlayerAgent::Climb() {
    // The top is reached. LeaveSurface sets _sizeHill to zero, which ends a climb here too when
    // the runner is at y 0 or above.
    if (GetNode().Position().y >= _sizeHill.y) {
        _isHill.OnState = false;
        return 0;
    }
    // With _sizeHill {6, 2} and a speed of 6, the ramp takes 1 second and the runner rises by 2 a
    // second.
    const float seconds = _sizeHill.x / SpeedX();
    const float rate = _sizeHill.y / seconds;
    OnHill.Raise(_sizeHill.y, seconds);
    JumpOnHill.Raise(rate);
    return rate;
}

void RunnerPlayerAgent::CalculatePositionY(float rate) {
    // Runs once for each ramp: it drops its own subscription, and Climb's velocity does the rest.
    _ontoSlope.Dispose();
    // Places a runner that met the ramp partway. At 0.6 past its start, with speed 6 and rate 2, y
    // is 0.2 + 0.1 * 2 = 0.4. The top is the upper bound.
    SetY(std::min(Sink + (GetNode().Position().x - _hillStartX) / SpeedX() * rate, _sizeHill.y));
}

void RunnerPlayerAgent::UpdateLooks() {
    if (_shadow)
        _shadow->SetLocalPosition({0, IsAirborne() ? _jumpStartHeight - GetNode().Position().y : 0, 0});
    const bool shielded = _bonusController->BiggWallCrash();
    if (_shieldLook)
        _shieldLook->SetActive(shielded);
    if (_turboLook)
        _turboLook->SetActive(!shielded && _bonusController->SmallWallCrash());
}

void RunnerPlayerAgent::SetY(float y) {
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({position.x, y, position.z});
}

void RunnerPlayerAgent::CollisionEnter(CollisionType type, Ref<Collider> other) {
    // Coins and bonuses come before the guards below, so they are still picked up during a bounce
    // or a recoil.
    if (const auto coin = other->GetComponentInParent<Coin>()) {
        if (!OnCoinCollision.HasObservers())
            return;
        if (_particle)
            _particle->Play();
        SoundExtensions::Play(_getMoney);
        return OnCoinCollision.Raise(coin);
    }
    if (const auto bonus = other->GetComponentInParent<Bonus>())
        return bonus->ApplyBonus();
    // After a bounce, further hits are ignored until a contact ends, and after a crash until the
    // recoil is over. Other runners are passed through.
    if (_isSideColision || _crashMove || other->GetComponent<CollisionChar>())
        return;
    if (type.XType != XCollisionType::Straight)
        return Bounce(*other, type.XType == XCollisionType::RightHit ? Left : Right);

    // The last two colliders are remembered, so repeated contact with either is not handled as a
    // new hit.
    if (other == _currentCollider || other == _beforeCollider)
        return;
    if (_currentCollider)
        _beforeCollider = _currentCollider;
    _currentCollider = other;

    const std::string& tag = other->GetNode().tag;
    const bool isRamp = tag == "Hill", fromAbove = type.YType == YCollisionType::Bottom;
    // A ramp hit from above is climbed, not stood on. A runner already on a surface steps over to
    // the next piece instead of crashing into it, and so does one that touches a piece from
    // behind.
    if ((fromAbove ? !isRamp : !_surfaces.empty()) || type.ZType == ZCollisionType::Behind)
        StandOn(other, fromAbove);
    else if (isRamp)
        StartClimb(other);
    else if (!(tag == "SmallWall" && _bonusController->SmallWallCrash()) &&
             !(tag == "BigWall" && _bonusController->BiggWallCrash()))
        Crash(*other);
}

// Into the lane beside the obstacle, whether it was coming from there or just escaping to there.
void RunnerPlayerAgent::Bounce(const Collider& other, float side) {
    _isSideColision = true;
    OnShakingCamera.Raise(false);
    // The obstacle's lane, not the runner's, sets the target. For one at z 0 and width 2, a hit on
    // the right leads to z 2. Beside an outer lane, SlideTo clamps the result to the track.
    const float lane = std::round(other.GetBounds().center.z / _widthTrack);
    SlideTo((lane + side) * _widthTrack, side == Left ? IsLeft : IsRight);
}

void RunnerPlayerAgent::StandOn(Ref<Collider> surface, bool fromAbove) {
    _surfaces.push_back(surface);
    // During the rising half of a jump the surface is just noted, and the jump goes on.
    if (!_isFall.OnStateAnim)
        return;
    _isFall.SetAllState(false);
    SetRun();
    if (fromAbove)
        SetY(surface->GetBounds().Max().y - Sink);
}

void RunnerPlayerAgent::StartClimb(Ref<Collider> ramp) {
    _surfaces.push_back(ramp);
    const Platform::Bounds bounds = ramp->GetBounds();
    _sizeHill = {bounds.size.x + 0.1f, bounds.Max().y - Sink};
    _hillStartX = bounds.Min().x;
    // A jump that went on would come down at the ground, inside the ramp.
    _isJump.OnStateAnim = false;
    _isFall.SetAllState(false);
    _isHill.OnState = true;
    SetRun();
    _ontoSlope.Dispose();
    // Replaces the subscription of an earlier ramp, so that one handler answers the first step of
    // this climb.
    _ontoSlope = JumpOnHill.Add(this, &RunnerPlayerAgent::CalculatePositionY);
}

void RunnerPlayerAgent::Crash(const Collider& wall) {
    constexpr float RecoilSeconds = 0.5f;
    // Recoils to ground level in front of the wall: with its near side at x 20 and a radius of
    // 0.5, to x 19.
    const Vec3 clear(wall.GetBounds().Min().x - 2 * _collisionChar->Radius(), _startPosition.y, GetNode().Position().z);
    _crashMove = Tweens::Move(GetNode(), clear, RecoilSeconds);
    OnShakingCamera.Raise(true);
    ClearAllAnim();
    SetAnim(IsCrash, true);
    SoundExtensions::Stop(_run, GetNode());
    SoundExtensions::Play(_gameOver, GetNode());
    _rb->velocity = Vec3(0);
    // Raised last because its handler pauses the run and that sets IsIdle, which ClearAllAnim
    // would wipe if it came later.
    GameOver.Raise();
}

void RunnerPlayerAgent::CollisionExit(Ref<Collider> other) {
    if (other == _beforeCollider)
        _beforeCollider = {};
    if (other == _currentCollider)
        _beforeCollider = std::exchange(_currentCollider, {});
    _isSideColision = false;
    // While paused the surface stays listed, so the recoil from a crash doesn't start a fall.
    // UpdateChar later drops the ones that were switched off.
    if (!_isPause)
        LeaveSurface(other);
}

void RunnerPlayerAgent::LeaveSurface(Ref<Collider> surface) {
    // No fall begins if the surface wasn't listed, if another still carries the runner, or if a
    // jump has already taken over.
    if (std::erase(_surfaces, surface) == 0 || !_surfaces.empty() || _isJump.OnStateAnim)
        return;
    _isFall.SetAllState(true);
    _sizeHill = Vec2(0);
    // Adding Sink gives the level of the surface itself, so the fall joins the curve near the
    // height it starts from.
    FallToGround(KeyTime(1), GetNode().Position().y + Sink);
    ClearAllAnim();
    SetAnim(IsFall, true);
}

void RunnerPlayerFirefly::Describe(Fields<RunnerPlayerFirefly>& fields) {
    fields.Base<RunnerPlayerAgent>();
    fields.Add("_startAnim", &RunnerPlayerFirefly::_startAnim).Required();
}

void RunnerPlayerFirefly::SetStart() {
    constexpr float ArrivalSeconds = 3;
    RunnerPlayerAgent::SetStart();
    _startAnim->SetBool(EnumName(IsRun), true);
    // The start animator runs for 3 seconds and is then switched off. The runner is put in the
    // middle lane, which also cuts short a lane change under way.
    Timers::After(ArrivalSeconds, {this, [this] {
                                       _startAnim->SetEnabled(false);
                                       PutInLane(0);
                                   }});
}

void AIRunner::Describe(Fields<AIRunner>& fields) {
    fields.Add("_playerAgent", &AIRunner::_playerAgent).Required();
}

void AIRunner::UpdatePath(std::shared_ptr<const PathRunner> path, int pos) {
    // A null route is allowed: UpdateAI then keeps the runner moving but sends no swipes.
    _path = std::move(path);
    _posSegment = pos;
}

void AIRunner::UpdateAI() {
    constexpr float CellLength = 3, TouchSeconds = 0.1f;
    constexpr int RouteCells = 12;
    _playerAgent->UpdateChar();
    if (!_path)
        return;
    const Vec2 swipe = ChooseSwipe();
    // Takes effect at the next step, as the swipe is chosen above. For a segment that starts at
    // 72, x 100 gives 28 / 3, so cell 9. Positions before the start give 0, and past cell 11 the
    // count wraps.
    _index = std::max(static_cast<int>((GetNode().Position().x - _posSegment) / CellLength) % RouteCells, 0);
    if (swipe == Vec2(0))
        return;
    _playerAgent->OnDrag(swipe, Vec2(0));
    // Ends the made-up touch, or the OnState flags would stay set and refuse the next swipe.
    Timers::After(TouchSeconds, {this, [this] { _playerAgent->OnEndDrag(Vec2(0)); }});
}

Vec2 AIRunner::ChooseSwipe() {
    constexpr float OuterLane = 2.49f, Swipe = 100;
    // A cell without an entry keeps the current lane.
    const CellPath cell = _path->GetCellPath(_index).value_or(CellPath{.path = _currentPath});
    const int last = std::exchange(_currentPath, cell.path);
    const float z = GetNode().Position().z;
    // Lanes are numbered from the left: 0 above z 2.49, 2 below -2.49, and 1 between.
    const int lane = z > OuterLane ? 0 : z < -OuterLane ? 2 : 1;
    // A jump goes before a lane change. The new lane is already stored, so the comparison of lane
    // and last makes up for it at a later step.
    if (cell.type == CellPath::Jump)
        return {0, Swipe};
    // Goes left when the route does, or when the runner is still to the right of where it should
    // be. A route from lane 2 to 0 thus takes two swipes.
    if (last > cell.path || lane > last)
        return {-Swipe, 0};
    if (lane < last || last < cell.path)
        return {Swipe, 0};
    return Vec2(0);
}

}
