#pragma once

#include "base/di/Dependency.h"
#include "platform/input/Pointer.h"
#include "platform/tween/Tween.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/bathroom/BathroomConfig.h"

namespace Tofkin {
class CharacterAnimationController;
class FingerFollowController;
class GameStateProvider;
}

namespace Tofkin::Bathroom {

using ::Config::TofkinConfig::Bathroom::BathroomConfig;
using ::Config::TofkinConfig::Coins::CoinsReward;

// Claims a tool's coins, for so many percent of a whole job.
using RewardClaim = Callback<CoinsReward::Type, float>;

// What the tutorial needs of a tool.
class ITutorialObject {
public:
    virtual ~ITutorialObject() = default;

    // Where the pointing hand starts and ends, in the world.
    virtual Vec3 StartTutorPos() const = 0;
    virtual Vec3 EndTutorPos() const = 0;

    // True when the child picks it up, false when the drag ends.
    Event<bool> Use;
    // Its job is done.
    Event<> Complete;
};

// A washing tool: follows the finger, goes back to its place when let go, and there moves a little to catch the eye.
// A disabled one ignores fingers. `OnEndDrag({})` takes it out of the child's hand, also from inside its own events.
class DraggableObject : public SceneObject,
                        public ITutorialObject,
                        public Platform::IBeginDragHandler,
                        public Platform::IDragHandler,
                        public Platform::IEndDragHandler {
public:
    // Whether the idle invitation turns it or moves it.
    enum class InitType { Rotatable, Moveable };

    void OnBeginDrag(const Platform::PointerEvent& event) final;
    void OnDrag(const Platform::PointerEvent& event) final;
    void OnEndDrag(const Platform::PointerEvent& event) final;

    // The idle invitation.
    void StartSequence();
    void KillInitSequence() { _initSeq.Kill(); }

    Vec3 StartTutorPos() const override { return GetNode().Position(); }
    Vec3 EndTutorPos() const override { return GetNode().Position(); }

    // While it is dragged.
    bool IsActive() const { return _isActive; }

    Dependency<Tofkin::FingerFollowController> FingerFollowController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

protected:
    // Takes the place where it is now as its own. Set the fields below first.
    virtual void Init(InitType initType);

    virtual bool IgnoresFinger() const { return false; }
    // These three are the drag. An override of one that has a body calls it first.
    virtual void OnPickedUp() = 0;
    virtual void OnCarried(const Platform::PointerEvent& event);
    virtual void OnLetGo() = 0;

    // An override adds the way back to this one's sequence, whose end restarts the invitation.
    virtual Platform::Sequence GetReturnSequence();
    // Sways that node by IdleShift to either side, for ever.
    virtual Tween GetInitSequence(Ref<Node> obj, Vec3 startPos);

    // A looping sound ends with the tool at the latest.
    void PlaySound(Sound sound) const { SoundExtensions::Play(sound, GetNode()); }
    void StopSound(Sound sound) const { SoundExtensions::Stop(sound, GetNode()); }

    bool TutorialComplete() const;
    // Claims the coins and reports the job under that name.
    void ClaimReward(CoinsReward::Type type, float purityDiff, const char* statEvent) const;
    // A tool whose lesson is over no longer invites.
    void RestIfTutorial() { _blockRotationByTutor = !TutorialComplete(); }

    RewardClaim RewardCallback;
    Vec3 IdleShift{0};
    float IdleTime = 0;
    float ReturnTime = 0;
    // Local; the rotation is that of the mesh.
    Vec3 ReturnPos{0};
    Vec3 ReturnRotation{0};
    Ref<CharacterAnimationController> Character;

private:
    void OnReturnSequenceCompleted();

    InitType _type = InitType::Rotatable;
    Tween _returnSeq;
    Tween _initSeq;
    float _distanceToCamera = 0;
    float _depthOfDrag = 0;
    // Below zero after the end of a drag that never began.
    int _drags = 0;
    bool _isActive = false;
    bool _blockRotationByTutor = false;
};

// A tool whose mesh turns towards the pet while it is carried.
class RotatableObject : public DraggableObject {
public:
    static void Describe(Fields<RotatableObject>& fields);

protected:
    void OnPickedUp() override;
    void OnCarried(const Platform::PointerEvent& event) override;
    Platform::Sequence GetReturnSequence() override;
    Tween GetInitSequence(Ref<Node> obj, Vec3 startPos) override;

    void Rotate();

    Ref<Node> MeshTransform;
    Ref<Node> HeadCenter;
};

// Keeps a flat picture under a tool's mesh from being seen edge-on: where the mesh turns aside, the picture leans.
class FlatPicture : public Component {
public:
    static void Describe(Fields<FlatPicture>& fields);

private:
    void LateUpdate() override;

    // Degrees, for a quarter turn of the mesh.
    float _lean = 12;
};

}
