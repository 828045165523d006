/*
 * Hands the kitchen's component types, along with the mouth's slots and the coin, to the
 * platform's type registry in one call.
 */
#include "rooms/kitchen/KitchenTypes.h"

#include "economy/rewards/Coin.h"
#include "rooms/kitchen/KitchenPlateScroll.h"
#include "rooms/kitchen/TableController.h"
#include "rooms/kitchen/TableItem.h"

namespace Tofkin {

void RegisterKitchenTypes() {
    using namespace UI::View::KitchenTable;
    Platform::RegisterTypes<TableController, KitchenTableView, KitchenPlateScroll, TableItem, PlateEat>();
    Platform::RegisterTypes<InteractiveSlot::SlotAcceptor, InteractiveSlot::MouthSlot, Rewards::Coin>();
}

}
