/*
 * Plays a chest model's fall, shake and opening through animator triggers, with sounds for the
 * first two, and keeps a flag that is set by ChestAppear and cleared when the animator leaves the
 * falling state.
 */
#include "economy/chests/ChestAnimationController.h"

namespace Tofkin::Chests {

namespace {
constexpr char Appear[] = "ChestAppear";
constexpr char Open[] = "Open";
constexpr char Shake[] = "Shake";
constexpr char AppearState[] = "Base Layer.ChestAppear_ANI0012";
constexpr float FallSeconds = 0.5f;
}

void ChestAnimationController::Describe(Fields<ChestAnimationController>& fields) {
    fields.Base<BaseAnimationController>();
    fields.Add("_chestAppearController", &ChestAnimationController::_chestAppearController).Required();
}

void ChestAnimationController::Start() {
    // The animation itself ends the appearing, not FallSeconds, which only times the thud.
    Handler.AddLeaveHandler(AppearState, {this, [this] { _isAppearing = false; }});
}

void ChestAnimationController::ChestAppear() {
    // A chest that is taken away in mid-air makes no thud.
    Timers::After(FallSeconds, {this, [this] { PlaySound(Sound::SFX0102_ChestFalling); }});
    // The trigger is meant for this graph, so the graph goes in first.
    Animator()->SetGraph(_chestAppearController);
    Animator()->SetTrigger(Appear);
    _isAppearing = true;
}

void ChestAnimationController::ChestShake() {
    PlaySound(Sound::SFX0103_ChestReady);
    Animator()->SetTrigger(Shake);
}

void ChestAnimationController::ChestOpen() {
    Animator()->SetTrigger(Open);
}

}
