/*
 * One call hands the birds game's component types to the platform's type registry: the field
 * first, then chicks and sweets, then balloons.
 */
#include "minigames/birds/BirdsTypes.h"

#include "minigames/birds/BalloonsController.h"
#include "minigames/birds/BirdsController.h"
#include "minigames/birds/Curtains.h"
#include "minigames/birds/EventController.h"
#include "minigames/birds/Sweets.h"

namespace Tofkin {

void RegisterBirdsTypes() {
    using namespace Minigames;
    Platform::RegisterTypes<BirdsController, EventController, Minigames::Hole, Curtains, Skins>();
    Platform::RegisterTypes<Bird, Sweet, SweetsController>();
    Platform::RegisterTypes<BalloonsController, Balloon, Balloons, Gift>();
}

}
