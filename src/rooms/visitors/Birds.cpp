/*
 * Links the animation states of the visiting birds to two signals: EventCompleted, when the visit
 * has done its part, and Destroyed, when the bird is finished. Awake in the shared base calls two
 * hooks, in which each bird registers OnEventComplete and OnExit on states of its own. Init fits a
 * clip to a configured time, and Start handles placement where a bird needs it. The across event
 * wraps a bird and a dragonfly, and passes on the end of the bird as its own.
 */
#include "rooms/visitors/Birds.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace Tofkin::InteractiveBird {

void InteractiveBirdAction::Awake() {
    BaseAnimationController::Awake();
    SetEventCompletedActions();
    SetExitActions();
}

Action InteractiveBirdAction::OnEventComplete() {
    return {this, [this] { EventCompleted.Raise(); }};
}

Action InteractiveBirdAction::OnExit() {
    return {this, [this] { Destroyed.Raise(); }};
}

// Sets the multiplier to clip length over wanted length: a clip of 3 that should last 6 gets 0.5,
// half speed. A wanted length of 0 or less counts as 1, which avoids dividing by zero. Without a
// clip of that name nothing is set.
void InteractiveBirdAction::UpdateAnimation(std::string_view animName, int newLength, std::string_view multiplier) {
    for (const auto& clip : Animator()->Clips())
        if (clip.name == animName)
            Animator()->SetFloat(multiplier, clip.length / static_cast<float>(std::max(newLength, 1)));
}

void BathroomBird::Describe(Fields<BathroomBird>& fields) {
    fields.Base<BaseAnimationController>();
    fields.Add("_head", &BathroomBird::_head).Required();
}

void BathroomBird::Init(const InteractiveBirdConfig& config) {
    UpdateAnimation("bomb_bathroom", config.BirdAppearTimeBathroom, "BombMultiplier");
}

void BathroomBird::SetHeadActive(bool active) {
    _head->SetEnabled(active);
}

void BathroomBird::Start() {
    // The position is captured by value when Start runs, so each return leads to that same spot.
    const Action putBack{this, [this, startPos = GetNode().Position()] { GetNode().SetPosition(startPos); }};
    Handler.AddEnterHandler("Body_anim.bomb_bathroom", {this, [this] { SetHeadActive(true); }});
    Handler.AddLeaveHandler("Body_anim.bomb_bathroom", {this, [this, putBack] {
                                                            SetHeadActive(false);
                                                            // Without a tap the bird goes back at once. With one
                                                            // it keeps its place, and the handler on the finish
                                                            // state below returns it. The flag is then cleared
                                                            // so that the next round starts untapped.
                                                            if (!Handler["Tap"])
                                                                putBack();
                                                            Handler["Tap"] = false;
                                                        }});
    Handler.AddLeaveHandler("Body_anim.bomb_bathroom_finish", putBack);
}

void BathroomBird::SetEventCompletedActions() {
    Handler.AddEnterHandler("Body_anim.start_bathroom", OnEventComplete());
}

void PlayroomBirdTop::Describe(Fields<PlayroomBirdTop>& fields) {
    fields.Base<BaseAnimationController>();
    fields.Add("_pelvis", &PlayroomBirdTop::_pelvis).Required();
    fields.Add("_shiftY", &PlayroomBirdTop::_shiftY);
}

void PlayroomBirdTop::Init(const InteractiveBirdConfig& config) {
    UpdateAnimation("on_top_playroom", config.BirdAppearTimePlayroom, "TopMultiplier");
}

// Places the bird so that its pelvis sits _shiftY above the top edge of the view at the pelvis's
// depth. With the eye at height 1, a view 10 high, a shift of 0.5 and the pelvis 2 above the node,
// y becomes 1 + 5 + 0.5 - 2 = 4.5, which puts the pelvis at 6.5, or 0.5 over the edge at 6.
void PlayroomBirdTop::Start() {
    const auto camera = Platform::Camera::Main();
    const Vec3 eye = camera->GetNode().Position();
    const Vec3 pelvis = _pelvis->LocalPosition();
    Vec3 position = GetNode().Position();
    position.y = eye.y + camera->ViewSize(eye.z - position.z - pelvis.z).y / 2 + _shiftY - pelvis.y;
    GetNode().SetPosition(position);
}

void PlayroomBirdTop::SetEventCompletedActions() {
    Handler.AddEnterHandler("Body_anim.on_top_start", OnEventComplete());
}

void PlayroomBirdTop::SetExitActions() {
    Handler.AddHandler("Body_anim.on_top_tap", OnExit(), 1);
}

void PlayroomBirdAcross::SetExitActions() {
    Handler.AddHandler("Body_anim.exit", OnExit(), 0.5f);
}

void PlayroomAcrossEventController::Awake() {
    _bird = GetComponentInChildren<PlayroomBirdAcross>();
    _dragonFly = GetComponentInChildren<DragonFly>();
}

// Only the bird is listened to, so the event ends with it, whatever the dragonfly is doing.
void PlayroomAcrossEventController::Init(const InteractiveBirdConfig&) {
    _bird->Destroyed.Add(this, &PlayroomAcrossEventController::OnBirdDestroyed);
}

void PlayroomAcrossEventController::SetAction() {
    _bird->SetAction();
    _dragonFly->SetAction();
}

void PlayroomAcrossEventController::MuteSounds(bool isMuted) {
    _bird->MuteSounds(isMuted);
    _dragonFly->MuteSounds(isMuted);
}

void PlayroomAcrossEventController::OnBirdDestroyed() {
    // Unsubscribes before raising anything, so a second Destroyed from the bird cannot end the
    // event twice.
    _bird->Destroyed.RemoveAll(this);
    EventCompleted.Raise();
    Destroyed.Raise();
}

void BedroomTiredBird::SetEventCompletedActions() {
    Handler.AddHandler("Body_anim.on_light_bedroom", OnEventComplete(), 1);
}

// Registered on the same state with the same value as the completion above, so this bird completes
// and exits at one point of its animation.
void BedroomTiredBird::SetExitActions() {
    Handler.AddHandler("Body_anim.on_light_bedroom", OnExit(), 1);
}

void BedroomToastyBird::SetEventCompletedActions() {
    Handler.AddEnterHandler("Body_anim.start_bedroom", OnEventComplete());
}

}
