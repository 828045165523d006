#pragma once

#include "platform/physics/Collider.h"
#include "presentation/animation/AnimatorStateHandler.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/bathroom/DraggableObject.h"

namespace Tofkin::Bathroom {

class Cleaner;

// A speck of dirt on the face. It trembles under the vacuum cleaner, and flies into it if that stays long enough.
class FaceObject : public SceneObject, public ISoundPlayer, public IAnimatorHolder, public Platform::ITriggerListener {
public:
    // The callback runs once, when it has been sucked in.
    void Init(const BathroomConfig& config, Callback<Ref<FaceObject>> onDestroy);

    // May be empty.
    Ref<Platform::Animator> Animator() override { return GetComponentInChildren<Platform::Animator>(); }

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void OnTriggerEnter(Platform::Collider& other) override;
    // A cleaner that is let go and taken again on the spot makes no new contact.
    void OnTriggerStay(Platform::Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Platform::Collider& other) override;
    void Update() override;

    void CalmDown();
    void OnShakeCompleted();
    void SetFlag(const char* name, bool value);

    Callback<Ref<FaceObject>> _onFaceObjectDestroy;
    Qel::Vendra::AnimationUtils::AnimatorStateHandler _handler{*this};
    float _shakeTime = 0;
    float _swampTime = 0;
    // The cleaner that holds it, and the time until it loses its grip on the fur.
    Ref<Cleaner> _cleaner;
    Subscription _shaker;
    bool _isFlying = false;
};

// The pet's face at the washbasin. Its own colliders are where the tools work, and each child is a place for dirt.
class FaceObjectsPlace : public SceneObject {
public:
    static void Describe(Fields<FaceObjectsPlace>& fields);

    // Puts that much dirt on places chosen by chance, one on each. It goes when the face is switched off.
    void Init(const BathroomConfig& config, int spawnCount, const Callback<Ref<FaceObject>>& onFaceObjectDestroy);
    void DestroyFaceObject(Ref<FaceObject> faceObject);
    void EnableZone(bool enabled);
    int MaxFaceObjects() const { return GetNode().ChildCount(); }

private:
    void OnDisable() override;

    std::vector<Template> _faceObjectPrefabs;
    std::vector<Ref<FaceObject>> _objects;
};

}
