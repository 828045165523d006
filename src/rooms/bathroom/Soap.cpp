/*
 * Turns contact between the held soap and the pet's body into foam. A probe on the soap starts the
 * place's routine on touching a body part and stops it on leaving; the routine reads the probe's
 * Balance back through the soap and makes a sud only when that is zero. Once enough suds are on
 * and purity has risen, the place calls GiveReward.
 */
#include "rooms/bathroom/Soap.h"

#include "core/state/GameStateProvider.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/bathroom/SoapsudsPlace.h"

using Platform::Collider;

namespace Tofkin::Bathroom {

namespace {

bool IsFoam(const Collider& collider) {
    const auto sud = collider.GetComponent<Soapsud>();
    return sud && !sud->IsFading();
}

}

void SoapsudBalancer::Init(Ref<Soap> soap, Ref<SoapsudsPlace> soapsudsPlace) {
    _soap = soap;
    _soapsudsPlace = soapsudsPlace;
}

void SoapsudBalancer::OnTriggerEnter(Collider& other) {
    if (IsFoam(other))
        ++Balance;
    OnTriggerStay(other);
}

void SoapsudBalancer::OnTriggerStay(Collider& other) {
    if (!_soapsudsCreationRoutine && _soap->IsActive() && other.GetComponent<SoapsudsPlaceContainer>())
        _soapsudsCreationRoutine = StartRoutine(_soapsudsPlace->CreateSoapsuds(_soap));
}

void SoapsudBalancer::OnTriggerExit(Collider& other) {
    // Picking the soap up zeroes Balance even over foam, so a later exit could take it to -1, and
    // HaveFreeSpace accepts only 0.
    if (IsFoam(other))
        Balance = std::max(0, Balance - 1);
    // Leaving one body part stops the routine even if another is still touched; OnTriggerStay then
    // starts a new one.
    if (_soapsudsCreationRoutine && other.GetComponent<SoapsudsPlaceContainer>()) {
        _soapsudsCreationRoutine->Stop();
        _soapsudsCreationRoutine.reset();
    }
}

void Soap::Describe(Fields<Soap>& fields) {
    fields.Base<RotatableObject>();
}

void Soap::Init(std::shared_ptr<const BathroomConfig> config, RewardClaim rewardCallback) {
    Config = std::move(config);
    RewardCallback = std::move(rewardCallback);
    ReturnTime = Config->SoapReturnTime;
    IdleTime = Config->SoapRollTime;
    IdleShift = {0, 0, Config->SoapRotateAngle};
    _soapsudsPlace = Scenes::FindComponent<SoapsudsPlace>();
    HeadCenter = _soapsudsPlace->GetNode();
    _soapsudBalancer = GetComponentInChildren<SoapsudBalancer>();
    _soapsudBalancer->Init(this, _soapsudsPlace);
    Init(InitType::Rotatable);
}

void Soap::GiveReward(float purityDiff) {
    ClaimReward(CoinsReward::Type::Soap, purityDiff, "BathRoom_Bath_Soap_max");
    RestIfTutorial();
    Complete.Raise();
}

int Soap::SoapsudBalance() const {
    if (_soapsudBalancer)
        return _soapsudBalancer->Balance;
    Log::Error("Компонент SoapsudBalancer отсутствует на объекте {}", GetNode().Name());
    // Not 0, so HaveFreeSpace refuses and no foam is made without the probe.
    return -1;
}

void Soap::OnPickedUp() {
    RotatableObject::OnPickedUp();
    // A sud that began to fade under the probe is not subtracted on exit, so old counts are
    // dropped here.
    _soapsudBalancer->Balance = 0;
    StartPurity = GameStateProvider->Purity().Value;
    Character->Handler["Is_soaped"] = true;
    _soapsudsPlace->EnableZone(true);
}

void Soap::OnLetGo() {
    Character->Handler["Is_soaped"] = _soapsudsPlace->Count() > 0;
    _soapsudsPlace->EnableZone(false);
}

}
