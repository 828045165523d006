#include "platform/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

void RegisterPlatformTypes() {
    RegisterAnimationTypes();
    RegisterCanvasTypes();
    RegisterRenderTypes();
}

}
