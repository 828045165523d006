#include "base/BaseTypes.h"

#include "base/input/TouchGameInput.h"
#include "base/time/RuntimeTimer.h"

namespace Qel {

void RegisterBaseTypes() {
    Platform::RegisterTypes<TimeManagement::TimerUpdater, UserInput::InputReceiver, UserInput::TouchGameInput>();
}

}
