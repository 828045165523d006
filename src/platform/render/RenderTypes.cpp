/*
 * Hands the render component types to RegisterTypes in one call; SortingGroup and RigSlot arrive
 * through the headers of their renderers.
 */
#include "platform/render/RenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform {

void RegisterRenderTypes() {
    RegisterTypes<Camera, SortingGroup, SpriteRenderer, RigRenderer, RigSlot, MeshRenderer, ParticleSystem>();
}

}
