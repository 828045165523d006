/*
 * Gathers the registration of the engine's components: each area registers its own types in a
 * function of its own, and the one here calls them in turn.
 */
#include "platform/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/net/NetTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/video/VideoTypes.h"

namespace Platform {

void RegisterPlatformTypes() {
    RegisterAnimationTypes();
    RegisterCanvasTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterNetTypes();
    RegisterPhysicsTypes();
    RegisterVideoTypes();
}

}
