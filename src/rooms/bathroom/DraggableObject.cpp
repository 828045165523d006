/*
 * Takes a washing tool through its cycle: swaying at rest, picked up, carried, returning, swaying
 * again. The final pointer handlers own the state and the order of steps, and subclasses fill in
 * OnPickedUp, OnCarried and OnLetGo. The sway and the return are two separate sequences, and a
 * pick-up kills both so that neither pulls against the finger. RotatableObject applies the sway
 * and the turning to its mesh instead of the node. Init must come first, as it measures the home
 * place and the depth for dragging.
 */
#include "rooms/bathroom/DraggableObject.h"

#include "core/services/StatSender.h"
#include "core/state/GameStateProvider.h"
#include "platform/render/Camera.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/pet/FingerFollowController.h"

using Platform::Camera;
using Platform::PointerEvent;
using Platform::Sequence;

namespace Tofkin::Bathroom {

void DraggableObject::Init(InitType initType) {
    Character = Scenes::FindComponent<CharacterAnimationController>();
    ReturnPos = GetNode().LocalPosition();
    _type = initType;
    _depthOfDrag = GetNode().Position().z;
    // ScreenToWorldPoint needs the depth as a distance from the camera: a camera at z 10 and a
    // tool at z 2 give 8.
    _distanceToCamera = Camera::Main()->GetNode().Position().z - _depthOfDrag;
    StartSequence();
}

void DraggableObject::OnBeginDrag(const PointerEvent&) {
    if (IgnoresFinger())
        return;
    // Set, not counted up. This repairs a count that stray ends drove below zero, and when a
    // second finger begins, the first end still closes the drag: 1, 1, 0, and the later end gives
    // -1 and is ignored.
    _drags = 1;
    _isActive = true;
    // If it ran on, its completion would restart the sway in the middle of the drag.
    _returnSeq.Kill();
    KillInitSequence();
    FingerFollowController->BlockDrag(true);
    OnPickedUp();
    Use.Raise(true);
}

void DraggableObject::OnDrag(const PointerEvent& event) {
    if (_isActive && !IgnoresFinger())
        OnCarried(event);
}

void DraggableObject::OnEndDrag(const PointerEvent&) {
    if (IgnoresFinger() || --_drags != 0)
        return;
    // Cleared before OnLetGo and Use, so whoever they call already sees IsActive() as false.
    _isActive = false;
    _returnSeq = GetReturnSequence();
    FingerFollowController->BlockDrag(false);
    OnLetGo();
    Use.Raise(false);
}

void DraggableObject::OnCarried(const PointerEvent& event) {
    const Vec3 finger = Camera::Main()->ScreenToWorldPoint(Vec3(event.position, _distanceToCamera));
    // Only x and y follow the finger; z stays at the depth measured in Init.
    GetNode().SetPosition({finger.x, finger.y, _depthOfDrag});
}

void DraggableObject::StartSequence() {
    // Stops a sway that is still running, so that two never move the same node.
    KillInitSequence();
    _initSeq = GetInitSequence(GetNode(), ReturnPos);
}

Sequence DraggableObject::GetReturnSequence() {
    const Sequence sequence(this);
    sequence.OnComplete({this, &DraggableObject::OnReturnSequenceCompleted});
    return sequence;
}

void DraggableObject::OnReturnSequenceCompleted() {
    if (!_blockRotationByTutor)
        StartSequence();
}

Tween DraggableObject::GetInitSequence(Ref<Node> obj, Vec3 startPos) {
    const Sequence sequence(this);
    // Each side is one tween out and, by the Yoyo loop, back again. A full round goes start,
    // +IdleShift, start, -IdleShift, start and takes four times IdleTime.
    for (const Vec3& side : {startPos + IdleShift, startPos - IdleShift}) {
        const Tween sway = _type == InitType::Moveable ? Tweens::LocalMove(obj, side, IdleTime)
                                                       : Tweens::LocalRotate(obj, side, IdleTime);
        sequence.Append(sway.SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo));
    }
    return sequence.SetLoops(Tween::ForEver);
}

bool DraggableObject::TutorialComplete() const {
    return GameStateProvider->GameState().TuttorialComplete;
}

void DraggableObject::ClaimReward(CoinsReward::Type type, float purityDiff, const char* statEvent) const {
    RewardCallback(type, purityDiff);
    StatSender::SendEvent(GameEvents::Soft_Plus, StatEvent{statEvent});
}

void RotatableObject::Describe(Fields<RotatableObject>& fields) {
    fields.Add("_meshTransform", &RotatableObject::MeshTransform).Required();
}

void RotatableObject::OnPickedUp() {
    // Killing the sway can leave the mesh at a slant, so it is set straight before it is carried.
    MeshTransform->SetLocalEuler(Vec3(0));
}

void RotatableObject::OnCarried(const PointerEvent& event) {
    DraggableObject::OnCarried(event);
    Rotate();
}

// Tools are carried in front of the pet, so the direction is never zero or straight up.
void RotatableObject::Rotate() {
    if (!HeadCenter)
        return;
    const Vec3 toHead = glm::normalize(HeadCenter->Position() - GetNode().Position());
    // The direction is in world space but is set as a local rotation, so the two agree only while
    // the mesh's parent is not rotated.
    MeshTransform->SetLocalRotation(glm::quatLookAt(toHead, Vec3(0, 1, 0)));
}

Sequence RotatableObject::GetReturnSequence() {
    // Both tweens start at 0 and run together for ReturnTime. The base sequence's completion then
    // restarts the sway.
    return DraggableObject::GetReturnSequence()
        .Insert(0, Tweens::LocalMove(GetNode(), ReturnPos, ReturnTime).SetEase(Ease::Linear))
        .Insert(0, Tweens::LocalRotate(MeshTransform, ReturnRotation, ReturnTime).SetEase(Ease::Linear));
}

Tween RotatableObject::GetInitSequence(Ref<Node>, Vec3) {
    // Both arguments are dropped: the mesh sways around ReturnRotation while the node keeps its
    // place. The start value is a rotation here, which fits InitType::Rotatable only.
    return DraggableObject::GetInitSequence(MeshTransform, ReturnRotation);
}

void FlatPicture::Describe(Fields<FlatPicture>& fields) {
    fields.Add("_lean", &FlatPicture::_lean);
}

void FlatPicture::LateUpdate() {
    const Ref<Node> mesh = GetNode().Parent();
    // The x part of the mesh's forward axis, from -1 to 1. Turned 30 degrees about y it is 0.5,
    // which adds 6 degrees at a _lean of 12.
    const float aside = (mesh->Rotation() * Vec3(0, 0, 1)).x;
    // Sets the world rotation, so the mesh's turns about x and y do not reach the picture.
    GetNode().SetEuler({0, 0, mesh->Euler().z + aside * _lean});
}

}
