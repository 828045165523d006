/*
 * Rinses foam off the pet with a dragged shower head. Picking it up switches on the water and the
 * body's colliders; the water's trigger then fades suds, counts them, and reports through
 * ShowerTaken when it comes onto the pet or leaves. That report drives the pet's animation flags,
 * with a timer that delays their end. Coins are claimed while it is carried, once no unfaded suds
 * are left.
 */
#include "rooms/bathroom/Shower.h"

#include "core/state/GameStateProvider.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/bathroom/SoapsudsPlace.h"
#include "rooms/house/RoomObjects.h"

using Platform::Collider;

namespace Tofkin::Bathroom {

void ShowerSweeper::OnTriggerEnter(Collider& other) {
    // The zone is handled first, since first contact with it zeroes SweepCount and would wipe out
    // a sud counted earlier in the same call.
    OnTriggerStay(other);
    if (const auto sud = other.GetComponent<Soapsud>()) {
        sud->StartFade();
        ++SweepCount;
    }
}

void ShowerSweeper::OnTriggerStay(Collider& other) {
    if (_isOnPet || !other.GetComponent<ShowerZone>())
        return;
    _isOnPet = true;
    ResetSweepCount();
    ShowerTaken(true);
}

void ShowerSweeper::OnTriggerExit(Collider& other) {
    if (other.GetComponent<ShowerZone>() && std::exchange(_isOnPet, false))
        ShowerTaken(false);
}

void Shower::Init(std::shared_ptr<const BathroomConfig> config, Ref<Node> inventoryPlace,
                  const Template& showerFxPrefab, RewardClaim rewardCallback) {
    _config = std::move(config);
    RewardCallback = std::move(rewardCallback);
    ReturnTime = _config->ShowerReturnTime;
    IdleTime = _config->ShowerIdleTime;
    IdleShift = _config->ShowerIdleShift;
    _soapsudsPlace = Scenes::FindComponent<SoapsudsPlace>();
    _cleanEffect = Scenes::FindComponent<Enviroment::CleanEffect>();
    _cleanEffect->ShowCleanEffect(false);
    _startPurity = GameStateProvider->Purity().Value;

    GetNode().SetParent(inventoryPlace);
    _showerSweeper = showerFxPrefab.Instantiate<ShowerSweeper>(GetNode());
    _showerSweeper->ShowerTaken = {this, &Shower::OnShowerTaken};
    _showerSweeper->GetNode().SetActive(false);
    Init(InitType::Moveable);
}

void Shower::ForceSoapsudsFade() {
    _soapsudsPlace->FadeAll();
}

void Shower::OnPickedUp() {
    _showerSweeper->GetNode().SetActive(true);
    _soapsudsPlace->EnableZone(true);
    // Keeps the highest count, so the rinse may be done in parts: with 10 suds needed, putting it
    // down at 6 and taking it again still leaves 10 here.
    _soapsudPlaceCount = std::max(_soapsudPlaceCount, _soapsudsPlace->Count());
    _isRewardAvailable = !TutorialComplete() || _soapsudPlaceCount >= _config->SoapsudCountForMaxPurity;
    PlaySound(Sound::SFX0044_WaterTapOpen);
    PlaySound(Sound::SFX0037_Water);
}

void Shower::OnCarried(const Platform::PointerEvent& event) {
    DraggableObject::OnCarried(event);
    const Vec3 place = GetNode().Position();
    GetNode().SetPosition({place.x, std::max(place.y, _config->ShowerYBorder), place.z});

    // The exchange runs only when no foam is left, so the chance is kept until then, and is spent
    // even if purity has not risen.
    if (_soapsudsPlace->Count() > 0 || !std::exchange(_isRewardAvailable, false))
        return;
    if (const float gain = GameStateProvider->Purity().Value - _startPurity; gain > 0) {
        _cleanEffect->ShowCleanEffect(true);
        ClaimReward(CoinsReward::Type::Shower, gain, "BathRoom_Bath_Shower_max");
    }
}

void Shower::OnLetGo() {
    EndDragManual();
    StopSound(Sound::SFX0037_Water);
}

void Shower::EndDragManual() {
    _showerSweeper->GetNode().SetActive(false);
    _soapsudsPlace->EnableZone(false);
    // Called directly, because the sweeper's OnDisable clears its flag without calling
    // ShowerTaken. The count is reset only afterwards, since FinishShower needs it above zero.
    OnShowerTaken(false);
    _showerSweeper->ResetSweepCount();
}

Platform::Sequence Shower::GetReturnSequence() {
    const auto ease = [config = _config](float progress) { return config->ShowerCurve.Evaluate(progress); };
    return DraggableObject::GetReturnSequence().Append(
        Tweens::LocalMove(GetNode(), ReturnPos, ReturnTime).SetEase(ease));
}

void Shower::OnShowerTaken(bool isShowerAbove) {
    TakeShower(isShowerAbove);
    if (!isShowerAbove)
        FinishShower();
}

void Shower::TakeShower(bool isShowerAbove) {
    // Water that comes back within the delay cancels the pending end, so the animation goes on
    // unbroken. _isFinishShowerDelayed stays set meanwhile and is used up by the next timer that
    // runs out.
    _takingShowerTimer.Dispose();
    if (isShowerAbove)
        Character->Handler["Taking_shower"] = true;
    else
        _takingShowerTimer = Timers::After(_config->ShowerFinishDelay, {this, &Shower::OnTakingShowerEnded});
}

void Shower::FinishShower() {
    if (_soapsudsPlace->Count() == 0 && _showerSweeper->SweepCount > 0) {
        Character->Handler["Is_soaped"] = false;
        _isFinishShowerDelayed = true;
    }
}

void Shower::OnTakingShowerEnded() {
    Character->Handler["Taking_shower"] = false;
    if (std::exchange(_isFinishShowerDelayed, false)) {
        Character->Handler["Is_soaped"] = false;
        Character->Handler["Finish_shower"] = true;
    }
}

}
