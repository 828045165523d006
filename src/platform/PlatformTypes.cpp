#include "platform/PlatformTypes.h"

namespace Platform {

void RegisterPlatformTypes() {}

}
