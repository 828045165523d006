#include "rooms/kitchen/KitchenTypes.h"

#include "economy/rewards/Coin.h"

namespace Tofkin {

void RegisterKitchenTypes() {
    Platform::RegisterTypes<Rewards::Coin>();
}

}
