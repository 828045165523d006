/*
 * Registers the two animation components, Animator and ClipPlayer, with the platform.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"

namespace Platform {

void RegisterAnimationTypes() {
    RegisterTypes<Animator, ClipPlayer>();
}

}
