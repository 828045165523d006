/*
 * Registers the four types of the hints and reminders with the platform in one call.
 */
#include "core/hints/HintTypes.h"

#include "core/hints/NotificationManager.h"
#include "core/hints/ParametrHintController.h"
#include "core/hints/StateHintController.h"

namespace Tofkin {

void RegisterHintTypes() {
    Platform::RegisterTypes<NotificationManager, ParametrHintAllowState, ParametrHintController, StateHint>();
}

}
