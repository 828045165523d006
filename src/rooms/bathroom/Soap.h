#pragma once

#include "platform/physics/Collider.h"
#include "rooms/bathroom/DraggableObject.h"

namespace Tofkin::Bathroom {

class Soap;
class SoapsudsPlace;

// The soap's probe: has suds made while it is on the body, and counts those that it touches.
// After the soap was let go on the body, it must leave the body once before it foams again.
class SoapsudBalancer : public Component, public Platform::ITriggerListener {
public:
    void Init(Ref<Soap> soap, Ref<SoapsudsPlace> soapsudsPlace);

    int Balance = 0;

private:
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    Ref<Soap> _soap;
    Ref<SoapsudsPlace> _soapsudsPlace;
    // Kept after its end, until the probe leaves the body.
    std::optional<RoutineHandle> _soapsudsCreationRoutine;
};

// Rubbed over the pet in the bath, it leaves suds, and each of those makes the pet cleaner.
class Soap : public RotatableObject {
public:
    static void Describe(Fields<Soap>& fields);

    void Init(std::shared_ptr<const BathroomConfig> config, RewardClaim rewardCallback);
    // Ends its job: claims the coins and raises Complete.
    void GiveReward(float purityDiff);
    // How many suds it touches.
    int SoapsudBalance() const;

    std::shared_ptr<const BathroomConfig> Config;
    // The body's purity when it was picked up.
    float StartPurity = 0;

private:
    using RotatableObject::Init;
    void OnPickedUp() override;
    void OnLetGo() override;

    Ref<SoapsudBalancer> _soapsudBalancer;
    Ref<SoapsudsPlace> _soapsudsPlace;
};

}
