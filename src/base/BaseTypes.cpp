#include "base/BaseTypes.h"

#include "base/time/RuntimeTimer.h"

namespace Qel {

void RegisterBaseTypes() {
    Platform::RegisterTypes<TimeManagement::TimerUpdater>();
}

}
