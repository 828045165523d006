/*
 * Places objects on the pet's face and lets the cleaner suck them in. FaceObjectsPlace spreads
 * random templates over its child nodes. Each FaceObject waits for a dragged Cleaner to touch it,
 * shakes for a set time, then flies into the cleaner and reports through its callback. _cleaner is
 * set only during the shaking, and _isFlying, once set, stays set. A FaceObject does not destroy
 * itself: DestroyFaceObject or OnDisable does that.
 */
#include "rooms/bathroom/FaceObjectsPlace.h"

#include "base/generic/RandomExtensions.h"
#include "core/state/GameStateProvider.h"
#include "rooms/bathroom/WathTools.h"

using Platform::Collider;

namespace Tofkin::Bathroom {

void FaceObject::Init(const BathroomConfig& config, Callback<Ref<FaceObject>> onDestroy) {
    _onFaceObjectDestroy = std::move(onDestroy);
    const bool tutorial = !GameStateProvider->GameState().TuttorialComplete;
    _shakeTime = tutorial ? config.CleanerShakeTimeTutor : config.CleanerShakeTime;
    _swampTime = tutorial ? config.CleanerSwampTimeTutor : config.CleanerSwampTime;
}

void FaceObject::OnTriggerEnter(Collider& other) {
    const auto cleaner = other.GetComponentInParent<Cleaner>();
    // One contact at a time: further colliders are ignored while it shakes or flies, and so is a
    // cleaner that nobody is dragging.
    if (_cleaner || _isFlying || !cleaner || !cleaner->IsActive())
        return;
    _cleaner = cleaner;
    _shaker = Timers::After(_shakeTime, {this, &FaceObject::OnShakeCompleted});
    SetFlag("Fear", true);
}

void FaceObject::OnTriggerExit(Collider& other) {
    if (_cleaner && other.GetComponentInParent<Cleaner>())
        CalmDown();
}

void FaceObject::Update() {
    // Letting go of the cleaner over the object need not cause a trigger exit, so the drag is
    // checked every frame.
    if (_cleaner && !_cleaner->IsActive())
        CalmDown();
}

void FaceObject::CalmDown() {
    _cleaner = {};
    // Without this the old timer would still fire. The next touch starts the full time again: with
    // a shake time of 1 second, two touches of 0.6 do not free the object.
    _shaker.Dispose();
    SetFlag("Fear", false);
}

void FaceObject::OnShakeCompleted() {
    // Emptying _cleaner keeps Update and OnTriggerExit from calming the object down during its
    // flight.
    const Ref<Cleaner> cleaner = std::exchange(_cleaner, {});
    if (!cleaner)
        return;
    _isFlying = true;
    SetFlag("Flying", true);
    // As a part of the cleaner it would frighten its neighbours.
    GetComponent<Collider>()->SetEnabled(false);
    // With the cleaner as parent, the local move below ends at SwampPoint even while the cleaner
    // is being carried about.
    GetNode().SetParent(cleaner->GetNode());
    // Same time and easing as the move, so the object reaches zero size just as it arrives.
    Tweens::Scale(GetNode(), 0.f, _swampTime).SetEase(Ease::InQuint);
    Tweens::LocalMove(GetNode(), cleaner->SwampPoint(), _swampTime)
        .SetEase(Ease::InQuint)
        .OnComplete({this, [this] { _onFaceObjectDestroy(this); }});
    PlaySound(Sound::SFX0047_Vac);
}

void FaceObject::SetFlag(const char* name, bool value) {
    // An object without an animator goes through the same steps, just without the flags.
    if (Animator())
        _handler[name] = value;
}

void FaceObjectsPlace::Describe(Fields<FaceObjectsPlace>& fields) {
    fields.Add("_faceObjectPrefabs", &FaceObjectsPlace::_faceObjectPrefabs).Required();
}

void FaceObjectsPlace::Init(const BathroomConfig& config, int spawnCount,
                            const Callback<Ref<FaceObject>>& onFaceObjectDestroy) {
    std::vector<Ref<Node>> places = GetNode().Children();
    // A used place is struck off, so no two objects share one. With 5 places, a count of 3 fills
    // three of them and a count of 7 fills all five and stops.
    for (; spawnCount > 0 && !places.empty(); --spawnCount) {
        const auto place = places.begin() + Platform::Random::Shared().Range(0, static_cast<int>(places.size()));
        const Template prefab = Qel::Generic::Extensions::RandomElement(_faceObjectPrefabs);
        _objects.push_back(prefab.Instantiate<FaceObject>(*place));
        _objects.back()->Init(config, onFaceObjectDestroy);
        places.erase(place);
    }
}

void FaceObjectsPlace::DestroyFaceObject(Ref<FaceObject> faceObject) {
    // Taken off the list first, so that OnDisable does not come across it again.
    std::erase(_objects, faceObject);
    faceObject->GetNode().Destroy();
}

void FaceObjectsPlace::EnableZone(bool enabled) {
    for (const Ref<Collider>& collider : GetNode().GetComponents<Collider>())
        collider->SetEnabled(enabled);
}

void FaceObjectsPlace::OnDisable() {
    // The list is emptied before the nodes are destroyed, and entries that are already gone are
    // passed over.
    for (const Ref<FaceObject>& faceObject : std::exchange(_objects, {}))
        if (faceObject)
            faceObject->GetNode().Destroy();
}

}
