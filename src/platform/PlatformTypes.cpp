#include "platform/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"

namespace Platform {

void RegisterPlatformTypes() {
    RegisterAnimationTypes();
}

}
