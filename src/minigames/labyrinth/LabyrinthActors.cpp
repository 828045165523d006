/*
 * Moves the hero, the enemies, the keys and the pickups through the maze that Labyrinth holds as a
 * grid. The hero turns the joystick into steps of one cell: the grid changes first, the tween
 * follows, and the exit is checked on arrival. An enemy needs no frame loop, as the end of one
 * step starts the next, and its collider reports the hero. Both _isStopped and a running tween
 * hold back the hero's input. Picked up things leave the scene when an animator reports a frame,
 * not when they are touched.
 */
#include "minigames/labyrinth/LabyrinthActors.h"

#include "minigames/ShakingObject.h"
#include "minigames/labyrinth/LabyrinthControl.h"
#include "minigames/labyrinth/LabyrinthController.h"

namespace Tofkin::Minigames {

using Qel::Pindle::StateAnimationEvent;

namespace {

// How long the hero reels after a hit, and cheers at the exit.
constexpr float PauseSeconds = 1;
constexpr float KeyFlightSeconds = 1;

}

void HeroMovement::Describe(Fields<HeroMovement>& fields) {
    fields.Add("_bubble", &HeroMovement::_bubble);
    fields.Add("_exitLevel", &HeroMovement::_exitLevel);
    fields.Add("_helpTip", &HeroMovement::_helpTip);
    fields.Add("_pickUp", &HeroMovement::_pickUp);
    fields.Add("_healthBreak", &HeroMovement::_healthBreak);
    fields.Add("_healthRestore", &HeroMovement::_healthRestore);
}

void HeroMovement::Awake() {
    _animator = GetComponent<Platform::Animator>();
    Labyrinth->Completed.Add(this, [this] { _isStopped = true; });
}

// The node has to stand on `start` already, because later steps are measured from this position
// and this cell.
void HeroMovement::Init(Cell start) {
    _startCell = _cell = start;
    _startPosition = GetNode().LocalPosition();
    EnterCell(start);
}

void HeroMovement::Update() {
    if (!TakesInput())
        return;
    // The joystick also feels the fingers on a window that lies over the maze.
    if (LabyrinthController->IsInterrupted() || !Steer(LabyrinthControl->JoystickVector()))
        ShowWalk(Cell(0));
}

// A tie goes sideways.
bool HeroMovement::Steer(Vec2 joystick) {
    // The joystick gives a unit vector or zero, so this merely tells a drag from none.
    if (glm::dot(joystick, joystick) < 0.2f)
        return false;
    // The joystick counts y upwards and the cells downwards: (0.6, 0.8) goes up, which is the way
    // (0, -1).
    if (std::abs(joystick.y) > std::abs(joystick.x))
        return joystick.y > 0 ? MoveUp() : MoveDown();
    return joystick.x > 0 ? MoveRight() : MoveLeft();
}

void HeroMovement::ShowWalk(Cell way) {
    _animator->SetInteger("x", way.x);
    _animator->SetInteger("y", way.y);
}

bool HeroMovement::TryMove(Cell way) {
    if (!TakesInput() || !TryChangeData(_cell + way))
        return false;
    EnterCell(_cell + way);
    ShowWalk(way);
    MoveHero();
    return true;
}

// While the child keeps pushing against something closed, this runs again every frame, since no
// step begins that would hold the input back.
bool HeroMovement::TryChangeData(Cell cell) {
    if (!Labyrinth->LabLevelData.Contains(cell))
        return false;
    CellInfo& target = Labyrinth->LabLevelData[cell];
    if (!target.IsFree) {
        if (target.GateId > 0)
            LockDoorAnimation(target);
        return false;
    }

    TryOpenDoor(target);
    TryCheckLife(target);
    ShowHint(0);
    return true;
}

void HeroMovement::MoveHero() {
    // Measured from the start rather than from the present position, so that errors don't add up.
    // From start cell (2, 3) to cell (4, 3) the offset is two StepRow to the right.
    _tweener = Tweens::LocalMove(GetNode(), _startPosition + Labyrinth->Offset(_cell - _startCell), StepSeconds)
                   .SetEase(Ease::Linear)
                   .OnComplete({this, &HeroMovement::OnArrived});
}

void HeroMovement::EnterCell(Cell cell) {
    // Clears the old cell before marking the new one; in Init both are the same cell, which has to
    // end up marked.
    Labyrinth->LabLevelData[std::exchange(_cell, cell)].isHeroCurrentCell = false;
    Labyrinth->LabLevelData[cell].isHeroCurrentCell = true;
}

void HeroMovement::OnArrived() {
    if (!Labyrinth->LabLevelData[_cell].IsExit)
        return;
    _isStopped = true;
    _animator->SetBool("desapear", true);
    PlaySound(_exitLevel);
    Timers::After(PauseSeconds, {this, [this] { Labyrinth->LevelDone(); }});
}

void HeroMovement::EnemyFighting() {
    // Tests and sets the flag in one go, so a second touch during the pause, or one at the exit,
    // costs nothing.
    if (std::exchange(_isStopped, true))
        return;
    // Otherwise the step would carry the reeling hero on to the next cell.
    _tweener.Kill();
    _animator->SetBool("fight", true);
    PlaySound(_healthBreak);
    // A routine would die if the child went on to the crystal store, which switches the game's window off.
    Timers::After(PauseSeconds, {this, &HeroMovement::ResetOnStart});
    LabyrinthController->DecreaseMistakes();
}

// Position and cell must go back together, as MoveHero derives its target from both. The grid is
// left alone otherwise: opened gates stay open and used pickups stay used.
void HeroMovement::ResetOnStart() {
    GetNode().SetLocalPosition(_startPosition);
    EnterCell(_startCell);
    ShowHint(0);
    _animator->SetBool("fight", false);
    _isStopped = false;
}

void HeroMovement::LockDoorAnimation(const CellInfo& gate) {
    if (const auto lock = gate.CurrentObj ? gate.CurrentObj->GetComponent<Gate>() : nullptr)
        lock->PlayLock();
    // A bubble that is still up means the tip has been played for this push; without the test it
    // would start anew every frame.
    if (!_bubble->IsActiveSelf())
        PlaySound(_helpTip);
    ShowHint(gate.GateId);
}

void HeroMovement::ShowHint(int gateId) {
    _animator->SetBool("headrotation", gateId > 0);
    _bubble->SetActive(gateId > 0);
    // Gate 2 shows child 1, and 0 matches no child.
    for (int i = 0; i < _bubble->ChildCount(); ++i)
        _bubble->Child(i)->SetActive(i + 1 == gateId);
}

// The gate opens in the grid at once, while its picture stays until the key has flown there. A
// cell without a key has KeyId 0, for which GateOf finds nothing.
void HeroMovement::TryOpenDoor(CellInfo& cell) {
    const std::optional<Cell> place = Labyrinth->LabLevelData.GateOf(cell.KeyId);
    if (!place)
        return;
    CellInfo& gate = Labyrinth->LabLevelData[*place];
    // With both numbers cleared, walking over the key's cell again does nothing.
    gate.GateId = cell.KeyId = 0;
    gate.IsFree = true;
    if (!cell.CurrentObj || !gate.CurrentObj)
        return;
    const auto key = cell.CurrentObj->GetComponent<Key>();
    if (!key)
        return Log::Error("incorrect format key/gate");
    key->StartKeyEffect(gate.CurrentObj);
    PlaySound(_pickUp);
}

void HeroMovement::TryCheckLife(CellInfo& cell) {
    // Cleared as it is read, so a pickup pays once even if the hero returns before its node is
    // gone.
    if (!std::exchange(cell.IsLife, false))
        return;
    PlaySound(_healthRestore);
    if (const auto life = cell.CurrentObj ? cell.CurrentObj->GetComponent<Life>() : nullptr)
        life->StartDestroy();
    LabyrinthController->AddCoinMoney();
}

void EnemyMovement::Describe(Fields<EnemyMovement>& fields) {
    fields.Add("_body", &EnemyMovement::_body);
    fields.Add("_moveEnemy", &EnemyMovement::_moveEnemy);
    fields.Add("_enemyAttack", &EnemyMovement::_enemyAttack);
}

void EnemyMovement::Awake() {
    Labyrinth->Completed.Add(this, &EnemyMovement::Stop);
}

void EnemyMovement::Init(Cell start, int index) {
    _cell = start;
    _index = index;
    MoveEnemy();
}

void EnemyMovement::MoveEnemy() {
    SoundExtensions::PlayAfterStop(_moveEnemy);
    // Zero if the route offers no neighbour; the enemy then waits one step's time and asks again.
    const Cell way = Labyrinth->LabLevelData.SearchStep(_cell, _index) - _cell;
    _cell += way;
    // Steps along y keep the side it last faced, since a scale of 0 would flatten the body.
    if (way.x != 0)
        _body->SetLocalScale(Vec3(way.x, 1, 1));
    Tweens::LocalMove(GetNode(), GetNode().LocalPosition() + Labyrinth->Offset(way), StepSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &EnemyMovement::MoveEnemy});
}

void EnemyMovement::OnTriggerEnter(Platform::Collider& other) {
    const auto hero = other.GetComponent<HeroMovement>();
    if (!hero)
        return;
    // The shake and the sound come even if the hero is already reeling; EnemyFighting decides
    // whether it costs a heart.
    GetComponentInParent<Qel::Pindle::ShakingObject>()->IsShakingCamera(1, 1, 0);
    SoundExtensions::Play(_enemyAttack);
    hero->EnemyFighting();
    if (Animator())
        _handler["Boom"] = true;
}

void Key::Describe(Fields<Key>& fields) {
    fields.Add("KeyAnimator", &Key::KeyAnimator);
    fields.Add("TeleportAnimator", &Key::TeleportAnimator);
}

// A key that hasn't been picked up merely flashes here, as StartKeyEffect is what ties the
// teleport to the nodes' end.
void Key::Start() {
    Labyrinth->OnRespawnHero.Add(this, &Key::Teleport);
}

void Key::StartKeyEffect(Ref<Node> gate) {
    // The key goes last, so that it is drawn over the gate when it lands.
    gate->SetAsLastSibling();
    GetNode().SetAsLastSibling();
    KeyAnimator->SetBool("open", true);
    Tweens::LocalMove(GetNode(), gate->LocalPosition(), KeyFlightSeconds).OnComplete({this, &Key::Teleport});
    // The event comes long after the call, so the gate is tested again before it is destroyed.
    TeleportAnimator->GetBehaviour<StateAnimationEvent>()->AnimationEventFrameReached.Add(this, [this, gate] {
        if (gate)
            gate->Destroy();
        GetNode().Destroy();
    });
}

void Life::Describe(Fields<Life>& fields) {
    fields.Add("LifeAnimator", &Life::LifeAnimator);
}

void Life::StartDestroy() {
    // Listens before the animation is set off, so that its event can't be missed.
    LifeAnimator->GetBehaviour<StateAnimationEvent>()->AnimationEventFrameReached.Add(this,
                                                                                      [this] { GetNode().Destroy(); });
    LifeAnimator->SetBool("isDestroy", true);
}

}
