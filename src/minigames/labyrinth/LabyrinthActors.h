#pragma once

#include "minigames/labyrinth/Labyrinth.h"
#include "platform/physics/Collider.h"
#include "presentation/animation/AnimatorStateHandler.h"
#include "presentation/sound/SoundExtensions.h"

// What walks and lies in a maze.
namespace Tofkin::Minigames {

class ILabyrinthControl;

// Walks from cell to cell while the child drags. Its animator has the bools "headrotation" (at a closed gate), "fight"
// and "desapear" (at the exit), and the ints "x" and "y", the way it walks.
class HeroMovement : public SceneObject, public ISoundPlayer {
public:
    static constexpr float StepSeconds = 0.4f;

    static void Describe(Fields<HeroMovement>& fields);

    // Tells it in which cell it has been put; it returns there after a hit.
    void Init(Cell start);
    // Each begins a step across the screen, and tells whether the way was free.
    bool MoveRight() { return TryMove({1, 0}); }
    bool MoveLeft() { return TryMove({-1, 0}); }
    bool MoveUp() { return TryMove({0, -1}); }
    bool MoveDown() { return TryMove({0, 1}); }
    // Costs a heart, unless it is already reeling or leaving.
    void EnemyFighting();

    // Where it stands, or is stepping to.
    Cell CurrentCell() const { return _cell; }
    bool TakesInput() const { return !_isStopped && !_tweener; }

    // Raising it brings a new hero to the start.
    Event<> OnHeroDie;

private:
    void Awake() override;
    void Update() override;
    bool Steer(Vec2 joystick);
    bool TryMove(Cell way);
    // Whether that cell may be entered. Keys and pickups act now, as the step begins.
    bool TryChangeData(Cell cell);
    void MoveHero();
    void EnterCell(Cell cell);
    void OnArrived();
    void ResetOnStart();
    void ShowWalk(Cell way);
    void LockDoorAnimation(const CellInfo& gate);
    // 0 hides the bubble.
    void ShowHint(int gateId);
    void TryOpenDoor(CellInfo& cell);
    void TryCheckLife(CellInfo& cell);

    Dependency<ILabyrinthControl> LabyrinthControl{this};
    Dependency<Minigames::Labyrinth> Labyrinth{this};
    Dependency<Minigames::LabyrinthController> LabyrinthController{this};

    // Its children show the keys, in the order of their numbers.
    Ref<Node> _bubble;
    Sound _exitLevel = Sound::None;
    Sound _helpTip = Sound::None;
    Sound _pickUp = Sound::None;
    Sound _healthBreak = Sound::None;
    Sound _healthRestore = Sound::None;

    Ref<Platform::Animator> _animator;
    Cell _cell{0};
    Cell _startCell{0};
    Vec3 _startPosition{0};
    bool _isStopped = false;
    Tween _tweener;
};

// Walks its route for ever. Its parent has a ShakingObject, for when it bumps into the hero.
class EnemyMovement : public SceneObject, public IAnimatorHolder, public Platform::ITriggerListener {
public:
    static constexpr float StepSeconds = 0.65f;

    static void Describe(Fields<EnemyMovement>& fields);

    // Sets off from the cell in which it has been put.
    void Init(Cell start, int index);
    void Stop() { Tweens::KillAll(GetNode()); }

    Ref<Platform::Animator> Animator() override { return GetComponent<Platform::Animator>(); }
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void Awake() override;
    void OnDestroy() override { SoundExtensions::Stop(_moveEnemy); }
    void MoveEnemy();

    Dependency<Minigames::Labyrinth> Labyrinth{this};

    // Drawn facing right, and mirrored for the way back.
    Ref<Node> _body;
    Sound _moveEnemy = Sound::None;
    Sound _enemyAttack = Sound::None;

    Qel::Vendra::AnimationUtils::AnimatorStateHandler _handler{*this};
    int _index = 0;
    Cell _cell{0};
};

class Key : public SceneObject {
public:
    static void Describe(Fields<Key>& fields);

    // Flies to the gate, where both vanish at the teleport's StateAnimationEvent.
    void StartKeyEffect(Ref<Node> gate);

private:
    void Start() override;
    void Teleport() { TeleportAnimator->SetBool("activate", true); }

    Dependency<Minigames::Labyrinth> Labyrinth{this};

    Ref<Platform::Animator> KeyAnimator;
    Ref<Platform::Animator> TeleportAnimator;
};

class Gate : public Component, public IAnimatorHolder {
public:
    // Rattles.
    void PlayLock() { _handler["Stop"] = true; }

    Ref<Platform::Animator> Animator() override { return GetComponent<Platform::Animator>(); }

private:
    Qel::Vendra::AnimationUtils::AnimatorStateHandler _handler{*this};
};

// A pickup, which pays a coin.
class Life : public Component {
public:
    static void Describe(Fields<Life>& fields);

    // It is gone at its animator's StateAnimationEvent.
    void StartDestroy();

private:
    Ref<Platform::Animator> LifeAnimator;
};

}
