/*
 * Cleans the pet's face with two tools, each filling its own half of the face's purity. TakeHalf
 * works out what is missing, and Restore hands it back in steps: the brush takes one for each
 * stretch rubbed over the face, the cleaner one for each speck sucked in. A trigger probe tells
 * whether a tool is on the face, which needs the face's colliders, so they are switched on at
 * picking up and off at letting go. The step that uses up the rest claims the coins and raises
 * Complete.
 */
#include "rooms/bathroom/WathTools.h"

#include "core/state/GameStateProvider.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/bathroom/FaceObjectsPlace.h"
#include "rooms/house/RoomObjects.h"

using Platform::Collider;
using Platform::PointerEvent;

namespace Tofkin::Bathroom {

namespace {

constexpr int MaxHalf = static_cast<int>(Character::PurityFace::MaxHalf);

// Rounded up; nothing when there is nobody to share among.
int Share(int whole, int parts) {
    // Rounding up makes the parts cover the whole: 50 in 8 parts gives 57 / 8 = 7, where 6 would
    // leave 2 over. Restore trims the last step.
    return parts > 0 ? (whole + parts - 1) / parts : 0;
}

}

void WathSweeper::OnTriggerEnter(Collider& other) {
    // Obstacles are counted, not flagged, so that leaving one of two that overlap keeps the tool
    // idle.
    if (other.GetComponent<Obstacle>())
        ++_obstacles;
    OnTriggerStay(other);
}

void WathSweeper::OnTriggerStay(Collider& other) {
    if (other.GetComponent<FaceObjectsPlace>())
        _isUnderFace = true;
}

void WathSweeper::OnTriggerExit(Collider& other) {
    if (other.GetComponent<Obstacle>())
        _obstacles = std::max(0, _obstacles - 1);
    if (other.GetComponent<FaceObjectsPlace>())
        LeaveFace();
}

void WathRotatableObject::Describe(Fields<WathRotatableObject>& fields) {
    fields.Base<RotatableObject>();
    fields.Add("_sweeper", &WathRotatableObject::_sweeper).Required();
    fields.Add("_borderY", &WathRotatableObject::_borderY);
    fields.Add("_retPos", &WathRotatableObject::_retPos);
    fields.Add("_retRotation", &WathRotatableObject::_retRotation);
    fields.Add("_idleRotate", &WathRotatableObject::_idleRotate);
    fields.Add("_shadow", &WathRotatableObject::_shadow).Required();
    fields.Add("_dragShiftZ", &WathRotatableObject::_dragShiftZ);
    fields.Add("_particles", &WathRotatableObject::_particles).Required();
}

void WathRotatableObject::Init(InitType initType) {
    _faceObjectsPlace = Scenes::FindComponent<FaceObjectsPlace>();
    _faceObjectsPlace->EnableZone(false);
    HeadCenter = _faceObjectsPlace->GetNode();
    _cleanEffect = Scenes::FindComponent<Enviroment::CleanEffect>();
    _cleanEffect->ShowCleanEffect(false);
    _particles->Stop();
    // Set before the base Init, because GetInitSequence turns the mesh by it.
    IdleShift = _idleRotate;
    RotatableObject::Init(initType);
    ReturnPos = _retPos;
    ReturnRotation = _retRotation;
    if (TutorialComplete())
        KillInitSequence();
}

void WathRotatableObject::OnPickedUp() {
    RotatableObject::OnPickedUp();
    _shadow->SetActive(false);
    _faceObjectsPlace->EnableZone(true);
}

void WathRotatableObject::OnCarried(const PointerEvent& event) {
    RotatableObject::OnCarried(event);
    Node& tool = GetNode();
    tool.SetPosition(tool.Position() - Vec3(0, 0, _dragShiftZ));
    if (const Vec3 local = tool.LocalPosition(); local.y < _borderY) {
        tool.SetLocalPosition({local.x, _borderY, local.z});
        Rotate();
    }
}

void WathRotatableObject::OnLetGo() {
    _faceObjectsPlace->EnableZone(false);
    // Comes after the colliders are off, since OnTriggerStay would set the flag again.
    _sweeper->LeaveFace();
    SetParticles(false);
}

Tween WathRotatableObject::GetInitSequence(Ref<Node>, Vec3) {
    return Tweens::LocalRotate(MeshTransform, MeshTransform->LocalEuler() + IdleShift, IdleTime,
                               Tweens::Turn::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::ForEver);
}

void WathRotatableObject::TakeHalf(float& half, float value) {
    half = value;
    // With a MaxHalf of 50, a value of 30 leaves 20 to restore. A half that is already full leaves
    // 0, and then Restore never returns true, so there is no reward.
    _startPurity = _leftToRestore = std::max(0, MaxHalf - static_cast<int>(value));
}

bool WathRotatableObject::Restore(const Subject<float>& half, int purityStep) {
    if (_leftToRestore == 0)
        return false;
    // The last step is cut to what is left: 20 in steps of 7 goes 7, 7, 6. Only the call that
    // reaches 0 returns true, so callers need no flag of their own to reward once.
    const int gain = std::min(_leftToRestore, purityStep);
    _leftToRestore -= gain;
    half.OnNext(static_cast<float>(gain));
    GameStateProvider->Experience().Subject.OnNext(_experience);
    return _leftToRestore == 0;
}

void WathRotatableObject::FinishJob() {
    if (GameStateProvider->PurityFace().Value >= Character::Parametr::MaxValue)
        _cleanEffect->ShowCleanEffect(true);
    RestIfTutorial();
}

void WathRotatableObject::SetParticles(bool playing) {
    // OnCarried calls this on each move, so the particles are told only of changes.
    if (std::exchange(_emitting, playing) == playing)
        return;
    if (playing)
        _particles->Play();
    else
        _particles->Stop();
}

void Brush::Describe(Fields<Brush>& fields) {
    fields.Base<WathRotatableObject>();
}

void Brush::Init(const BathroomConfig& config, RewardClaim rewardCallback) {
    RewardCallback = std::move(rewardCallback);
    IdleTime = config.BrushRollTime;
    ReturnTime = config.BrushReturnTime;
    _experience = TutorialComplete() ? config.BrushExperience : config.BrushTutorExperience;
    _stepDistance = config.BrushDistance;
    Init(InitType::Rotatable);

    // Rounded up here and down for the cleaner, so that the halves add up to the whole.
    auto& face = GameStateProvider->PurityFace();
    TakeHalf(face.ValueBrush, std::ceil(face.Value / 2));
    _purityStep = Share(_leftToRestore, config.BrushMaxSteps);
}

void Brush::GiveCleaner(Ref<Cleaner> cleaner) {
    // Not inline in the class, because Cleaner is only declared there and its conversion to the
    // base needs the full type.
    _partner = cleaner;
}

void Brush::OnCarried(const PointerEvent& event) {
    WathRotatableObject::OnCarried(event);
    const bool onFace = _sweeper->IsUnderFace();
    SetParticles(onFace && _leftToRestore > 0);
    SetScrubbing(onFace);
    if (!onFace)
        return;
    _currentDistance += glm::length(event.delta);
    if (_currentDistance < _stepDistance)
        return;
    // The excess is dropped: with a step of 100, two moves of 60 make one step and the next counts
    // from 0.
    _currentDistance = 0;
    if (!Restore(GameStateProvider->PurityFace().SubjectBrush, _purityStep))
        return;
    Complete.Raise();
    // Doubled to measure half a face on the scale of the whole: 20 restored counts as 40.
    ClaimReward(CoinsReward::Type::Brush, 2.f * _startPurity, "BathRoom_Washstand_Brush_max");
    FinishJob();
}

void Brush::OnLetGo() {
    WathRotatableObject::OnLetGo();
    SetScrubbing(false);
}

void Brush::SetScrubbing(bool scrubbing) {
    // The animator flag doubles as the state, so the sound starts or stops once for each change.
    if (Character->Handler["Brush"] == scrubbing)
        return;
    Character->Handler["Brush"] = scrubbing;
    if (scrubbing)
        PlaySound(Sound::SFX0036_CleanBrush);
    else
        StopSound(Sound::SFX0036_CleanBrush);
}

void Cleaner::Describe(Fields<Cleaner>& fields) {
    fields.Base<WathRotatableObject>();
    fields.Add("_swampPoint", &Cleaner::_swampPoint).Required();
    fields.Add("_cleanerAnimator", &Cleaner::_cleanerAnimator).Required();
}

void Cleaner::Init(const BathroomConfig& config, RewardClaim rewardCallback) {
    RewardCallback = std::move(rewardCallback);
    IdleTime = config.CleanerRollTime;
    ReturnTime = config.CleanerReturnTime;
    _experience = TutorialComplete() ? config.CleanerExperience : config.CleanerTutorExperience;
    Init(InitType::Rotatable);

    auto& face = GameStateProvider->PurityFace();
    // From a value of 75, this takes 37 and the brush 38.
    TakeHalf(face.ValueCleaner, std::trunc(face.Value / 2));
    // Needs the place found by the base Init. With 10 places, a MaxHalf of 50 and 20 to restore,
    // 200 / 50 makes 4 specks, each worth 20 / 4 = 5.
    const int spawnCount = Share(_faceObjectsPlace->MaxFaceObjects() * _leftToRestore, MaxHalf);
    _faceObjectPurity = Share(_leftToRestore, spawnCount);
    _faceObjectsPlace->Init(config, spawnCount, {this, &Cleaner::OnFaceObjectDestroy});
}

void Cleaner::OnPickedUp() {
    WathRotatableObject::OnPickedUp();
    _sweeper->GetNode().SetActive(true);
    _cleanerHandler["On"] = true;
    PlaySound(Sound::SFX0035_CleanVac);
}

void Cleaner::OnCarried(const PointerEvent& event) {
    WathRotatableObject::OnCarried(event);
    SetSucking(_sweeper->IsUnderFace());
}

void Cleaner::OnLetGo() {
    WathRotatableObject::OnLetGo();
    _sweeper->GetNode().SetActive(false);
    SetSucking(false);
    StopSound(Sound::SFX0035_CleanVac);
}

void Cleaner::SetSucking(bool sucking) {
    SetParticles(sucking);
    _cleanerHandler["On"] = sucking;
    Character->Handler["Vac"] = sucking;
}

void Cleaner::OnFaceObjectDestroy(Ref<FaceObject> faceObject) {
    if (Restore(GameStateProvider->PurityFace().SubjectCleaner, _faceObjectPurity)) {
        ClaimReward(CoinsReward::Type::Cleaner, 2.f * _startPurity, "BathRoom_Washstand_Vacuum_max");
        Complete.Raise();
        FinishJob();
    }
    _faceObjectsPlace->DestroyFaceObject(faceObject);
}

}
