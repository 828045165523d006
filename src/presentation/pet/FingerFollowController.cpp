/*
 * Makes the pet look at the finger. The handler reads the first touch in each frame and sorts it
 * into a press or a drag; the controller answers by switching the Follow flag and setting the
 * point to look at. A press and a drag can be on together in one touch, and each is ended on its
 * own after the finger lifts. A block keeps new presses and drags from turning Follow on, and a
 * pause stops the handler from reading touches.
 */
#include "presentation/pet/FingerFollowController.h"

#include "base/input/InputController.h"
#include "core/EnvironmentStateController.h"
#include "core/state/GameStateProvider.h"
#include "platform/input/Pointer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Tofkin {

namespace {

// Pixels in a frame.
constexpr float LeastMovement = 0.2f;
// Seconds for which even the shortest tap holds the pet's gaze.
constexpr float ShortestLook = 0.2f;

bool IsOnSomething(Vec2 position) {
    const auto camera = Platform::Camera::Main();
    return Platform::Pointer::Selected() || (camera && Platform::Physics::Raycast(camera->ScreenPointToRay(position)));
}

}

void FingerFollowController::OnClickStart(Vec2 position) {
    if (IsDragBlocked)
        return;
    SetHandlerSafe(Follow, true);
    LookPosition(position);
}

void FingerFollowController::OnBeginDrag() {
    if (!IsPaused() && !IsDragBlocked)
        SetHandlerSafe(Follow, true);
}

void FingerFollowController::OnEndDrag() {
    if (!IsPaused())
        SetHandlerSafe(Follow, false);
}

void FingerFollowController::BlockDrag(bool isBlockOn) {
    IsDragBlocked = isBlockOn;
    SetHandlerSafe(Follow, !isBlockOn);
}

void FingerFollowController::LookPosition(Vec2 position) {
    const auto camera = Platform::Camera::Main();
    if (!camera)
        return;
    // The viewport runs from 0 to 1 and the animator gets -1 to 1 with 0 at the centre, so 0.75
    // across the screen becomes 0.5.
    const Vec2 fromCentre = Vec2(camera->ScreenToViewportPoint(Vec3(position, 0))) * 2.0f - 1.0f;
    SetHandlerSafe("x_finger", fromCentre.x);
    SetHandlerSafe("y_finger", fromCentre.y);
}

bool FingerFollowController::IsPaused() const {
    return GameStateProvider->Sleeping() ||
           (GameStateProvider->InBed() && EnvironmentStateController->CurrentState() != EnviromentEnum::Bedroom);
}

void FingerFollowHandler::Update() {
    // A scene that is being replaced has lost its state already.
    if (!GameStateProvider::Loaded() || FingerFollowController->IsPaused())
        return;
    InputController->Update();
    _clickTimer += Time::Delta();
    if (const auto& touches = InputController->Touches(); touches.empty())
        OnNoTouch();
    else
        OnTouch(touches[0].Position, glm::length(touches[0].DeltaPosition));
}

void FingerFollowHandler::OnTouch(Vec2 position, float movement) {
    // A drag counts wherever it starts, while a resting finger must be on empty space to count as
    // a press.
    if (movement > LeastMovement) {
        _dragging = true;
        _lastTouchPos = position;
        FingerFollowController->OnBeginDrag();
    } else if (!_clickStart) {
        if (IsOnSomething(position))
            return;
        // The time runs from the press, and OnNoTouch holds it against ShortestLook.
        _clickTimer = 0;
        _clickStart = true;
        FingerFollowController->OnClickStart(position);
    }
    // Once begun, a drag lasts until the finger lifts, so a finger that rests keeps the gaze on
    // its last moving position.
    if (_dragging)
        FingerFollowController->OnDrag(_lastTouchPos);
}

void FingerFollowHandler::OnNoTouch() {
    // A finger lifted after 0.05 seconds leaves _clickStart set, and the look ends in the first
    // frame without a touch at 0.2 seconds or later.
    if (_clickStart && _clickTimer >= ShortestLook) {
        _clickStart = false;
        FingerFollowController->OnClickEnd();
    }
    // The exchange ends a drag once, not in every frame without a touch.
    if (std::exchange(_dragging, false))
        FingerFollowController->OnEndDrag();
}

}
