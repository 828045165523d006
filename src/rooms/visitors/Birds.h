#pragma once

#include "platform/input/Pointer.h"
#include "presentation/animation/BaseAnimationController.h"
#include "rooms/EnviromentConfig.h"

namespace Platform {
class BoxCollider;
}

// The visitors themselves. Their graphs, under animators/visitors/, play in the layer "Body_anim".
namespace Tofkin::InteractiveBird {

using ::Config::TofkinConfig::InteractiveBird::InteractiveBirdConfig;

// One visit, on the root of its template.
class IBirdActionable {
public:
    virtual ~IBirdActionable() = default;

    virtual void Init(const InteractiveBirdConfig&) {}
    // Starts the entrance; also called for a visitor who is still there.
    virtual void SetAction() = 0;
    // The room's special cue.
    virtual void SetEvent() {}
    virtual void MuteSounds(bool isMuted) = 0;

    // The pause before the next visit may begin.
    Event<> EventCompleted;
    // The visitors have left.
    Event<> Destroyed;
};

class InteractiveBirdAction : public Qel::Animation::BaseAnimationController, public IBirdActionable {
public:
    void SetAction() override { Handler["Action"] = true; }
    void MuteSounds(bool isMuted) override { BaseAnimationController::MuteSounds(isMuted); }

protected:
    using BaseAnimationController::Init;
    using IBirdActionable::Init;

    void Awake() override;
    // Where a subclass hooks the next two to its animator's states.
    virtual void SetEventCompletedActions() {}
    virtual void SetExitActions() {}
    Action OnEventComplete();
    Action OnExit();
    // Sets the speed parameter so that the clip takes that many seconds.
    void UpdateAnimation(std::string_view animName, int newLength, std::string_view multiplier);
};

class InteractiveBirdTap : public InteractiveBirdAction, public Platform::IPointerClickHandler {
public:
    void OnPointerClick(const Platform::PointerEvent&) override { SetTap(); }
    void SetTap() { Handler["Tap"] = true; }
};

// Floats in on a bubble, and can be tapped only then.
class BathroomBird : public InteractiveBirdTap {
public:
    static void Describe(Fields<BathroomBird>& fields);

    void Init(const InteractiveBirdConfig& config) override;
    void SetHeadActive(bool active);

private:
    void Start() override;
    void SetEventCompletedActions() override;

    Ref<Platform::BoxCollider> _head;
};

// Comes down from the top edge of the view, and stays until it is tapped.
class PlayroomBirdTop : public InteractiveBirdTap {
public:
    static void Describe(Fields<PlayroomBirdTop>& fields);

    void Init(const InteractiveBirdConfig& config) override;

private:
    void Start() override;
    void SetEventCompletedActions() override;
    void SetExitActions() override;

    // It goes _shiftY above the edge.
    Ref<Node> _pelvis;
    float _shiftY = -0.57f;
};

class PlayroomBirdAcross : public InteractiveBirdTap {
    void SetExitActions() override;
};

class DragonFly : public InteractiveBirdAction {};

// The two above as one visit, which ends when the bird has run across.
class PlayroomAcrossEventController : public Component, public IBirdActionable {
public:
    void Init(const InteractiveBirdConfig& config) override;
    void SetAction() override;
    void MuteSounds(bool isMuted) override;

private:
    void Awake() override;
    void OnBirdDestroyed();

    Ref<PlayroomBirdAcross> _bird;
    Ref<DragonFly> _dragonFly;
};

// Sleeps beside the pet, and leaves at its cue: the light.
class BedroomTiredBird : public InteractiveBirdAction {
public:
    void SetEvent() override { Handler["BirdEvent"] = true; }

private:
    void SetEventCompletedActions() override;
    void SetExitActions() override;
};

// Keeps the waking pet company until the room is left.
class BedroomToastyBird : public InteractiveBirdAction {
    void SetEventCompletedActions() override;
};

}
