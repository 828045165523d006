#pragma once

#include "platform/physics/Collider.h"
#include "rooms/bathroom/DraggableObject.h"

namespace Tofkin::Enviroment {
class CleanEffect;
}

namespace Tofkin::Bathroom {

class SoapsudsPlace;

// Marks the collider within which the water falls on the pet.
class ShowerZone : public Component {};

// The shower's water: fades the suds that it touches.
class ShowerSweeper : public Component, public Platform::ITriggerListener {
public:
    void ResetSweepCount() { SweepCount = 0; }

    // True when the water comes onto the pet, false when it is moved off.
    Callback<bool> ShowerTaken;
    // The suds touched since it last came onto the pet.
    int SweepCount = 0;

private:
    void OnTriggerEnter(Platform::Collider& other) override;
    // Water that is turned off over the pet and on again there makes no new contact.
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void OnDisable() override { _isOnPet = false; }

    bool _isOnPet = false;
};

// Rinses the foam off. It comes with the bathtub, a new one for each visit, and never raises Complete.
class Shower : public DraggableObject {
public:
    // Moves it under the inventory place, where it outlasts the tub's slot.
    void Init(std::shared_ptr<const BathroomConfig> config, Ref<Node> inventoryPlace, const Template& showerFxPrefab,
              RewardClaim rewardCallback);
    void ForceSoapsudsFade();
    // Turns the water off, and lets the pet stop showering.
    void EndDragManual();

private:
    using DraggableObject::Init;
    void OnPickedUp() override;
    void OnCarried(const Platform::PointerEvent& event) override;
    void OnLetGo() override;
    Platform::Sequence GetReturnSequence() override;

    void OnShowerTaken(bool isShowerAbove);
    void TakeShower(bool isShowerAbove);
    void FinishShower();
    void OnTakingShowerEnded();

    std::shared_ptr<const BathroomConfig> _config;
    Ref<SoapsudsPlace> _soapsudsPlace;
    Ref<ShowerSweeper> _showerSweeper;
    Ref<Enviroment::CleanEffect> _cleanEffect;
    // The pet goes on showering for a moment after the water has left it.
    Subscription _takingShowerTimer;
    // The body's purity when the bath was entered.
    float _startPurity = 0;
    // The most suds that there were when it was picked up.
    int _soapsudPlaceCount = 0;
    bool _isRewardAvailable = false;
    // The pet was rinsed, and will show that when it has stopped showering.
    bool _isFinishShowerDelayed = false;
};

}
