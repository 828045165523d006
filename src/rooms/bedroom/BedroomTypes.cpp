/*
 * Registers the bedroom's night picture and sleeping controller types with the platform.
 */
#include "rooms/bedroom/BedroomTypes.h"

#include "rooms/bedroom/DayNightShaderController.h"
#include "rooms/bedroom/SleepingController.h"

namespace Tofkin {

void RegisterBedroomTypes() {
    Platform::RegisterTypes<Sleeping::NightPicture, SleepingController>();
}

}
