/*
 * Registers the bathroom's component types with the platform in one go. A new component class for
 * these rooms belongs in one of the lists. DraggableObject and RotatableObject are absent because
 * they are abstract; only the tools built on them can be created.
 */
#include "rooms/bathroom/BathroomTypes.h"

#include "rooms/bathroom/BathroomController.h"
#include "rooms/bathroom/FaceObjectsPlace.h"
#include "rooms/bathroom/Shower.h"
#include "rooms/bathroom/Soap.h"
#include "rooms/bathroom/SoapsudsPlace.h"
#include "rooms/bathroom/WathTools.h"

namespace Tofkin {

void RegisterBathroomTypes() {
    using namespace Bathroom;
    Platform::RegisterTypes<BathroomController, CoinsSpawner, SubstateExitWindow, FlatPicture>();
    Platform::RegisterTypes<Brush, Cleaner, WathSweeper, Obstacle, FaceObjectsPlace, FaceObject>();
    Platform::RegisterTypes<Soap, SoapsudBalancer, SoapsudsPlace, SoapsudsPlaceContainer, Soapsud>();
    Platform::RegisterTypes<Shower, ShowerSweeper, ShowerZone>();
}

}
