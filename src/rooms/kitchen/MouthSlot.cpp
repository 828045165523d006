/*
 * Decides whether the pet eats what is dropped on its mouth. MouthSlot::Accept finds the
 * configured food by the item's id, asks Wants, sets the matching animation flag and, if the food
 * is wanted, lets SlotAcceptor::Accept tell the item that it was taken.
 */
#include "rooms/kitchen/MouthSlot.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "presentation/animation/BaseAnimationController.h"
#include "rooms/kitchen/Eatable.h"

using namespace Tofkin;

namespace InteractiveSlot {

namespace {

constexpr int YoungestAge = 1;
constexpr int OldestAge = 6;
constexpr float Full = Character::Parametr::MaxValue;
constexpr float AllNeedsFull = 5 * Full;

}

bool SlotAcceptor::Accept(IAcceptable& acceptable) {
    acceptable.Accept();
    return true;
}

bool MouthSlot::Accept(IAcceptable& acceptable) {
    // Judged before the item is accepted, as eating may change the very needs that Wants reads. An
    // id without a configured entry throws.
    const bool wanted = Wants(*ConfigProviderProxy->ConfigProvider().EatablesConfig->Get(acceptable.Id()));
    const auto pet = GetComponentInParent<Qel::Animation::BaseAnimationController>();
    pet->Handler[wanted ? "Eating" : "NotHungry"] = true;
    return wanted && SlotAcceptor::Accept(acceptable);
}

bool MouthSlot::Wants(const Eatable& food) const {
    const Tofkin::GameStateProvider& pet = *GameStateProvider;
    switch (food.Potion) {
    case PotionEnum::None:
        return pet.Hunger().Value < Full;
    case PotionEnum::EnergyPotion:
        return pet.Fatigue().Value < Full;
    case PotionEnum::MegaPotion:
        // One need short of full is enough for the potion to be taken.
        return pet.PotionParamsSum() < AllNeedsFull;
    case PotionEnum::YouthPotion:
        return pet.Age() != YoungestAge;
    case PotionEnum::GrowthPotion:
        return pet.Age() != OldestAge;
    case PotionEnum::HungerPotion:
        break;
    }
    return true;
}

}
