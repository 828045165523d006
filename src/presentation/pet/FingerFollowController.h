#pragma once

#include "presentation/pet/AnimationStateChange.h"

namespace Qel::Sorrel::UserInput::Eng {
class IInputController;
}

namespace Tofkin {

// Turns the pet's head and eyes to a point of the screen. Positions are screen pixels.
class FingerFollowController : public AnimationStateChange {
public:
    static constexpr char Follow[] = "Follow";

    void OnClickStart(Vec2 position);
    void OnClickEnd() { SetHandlerSafe(Follow, false); }
    void OnBeginDrag();
    void OnDrag(Vec2 position) { LookPosition(position); }
    void OnEndDrag();
    // Blocking stops the following at once, and unblocking starts it.
    void BlockDrag(bool isBlockOn);
    void LookPosition(Vec2 position);
    // While the pet sleeps, or lies in bed in a room that isn't showing.
    bool IsPaused() const;

    bool IsDragBlocked = false;
};

// Tells the follower of every drag, and of presses on empty space.
class FingerFollowHandler : public SceneObject {
public:
    Dependency<Tofkin::FingerFollowController> FingerFollowController{this};
    Dependency<Qel::Sorrel::UserInput::Eng::IInputController> InputController{this};

private:
    void Update() override;
    void OnTouch(Vec2 position, float movement);
    void OnNoTouch();

    bool _dragging = false;
    Vec2 _lastTouchPos{0};
    bool _clickStart = false;
    float _clickTimer = 0;
};

}
