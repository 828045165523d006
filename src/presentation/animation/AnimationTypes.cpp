/*
 * Registers the types of animation, effects and pooling with the platform, in one call for each
 * group of namespaces.
 */
#include "presentation/animation/AnimationTypes.h"

#include "presentation/animation/AnimationRotation.h"
#include "presentation/animation/BaseAnimationController.h"
#include "presentation/animation/TweenEffects.h"
#include "presentation/effects/FXContainer.h"
#include "presentation/effects/NodeEffects.h"
#include "presentation/effects/PrefabFX.h"
#include "presentation/effects/ShaderEffects.h"
#include "presentation/effects/StretchFX.h"
#include "presentation/pool/PoolManager.h"

namespace Qel::Animation {

void RegisterAnimationTypes() {
    Platform::RegisterTypes<BaseAnimationController, AnimationRotation, FXContainer, StretchFX, Vendra::PrefabFX,
                            Vendra::AnimationUtils::RootMotionStateEnterBehaviour,
                            Vendra::AnimationUtils::RootMotionStateExitBehaviour,
                            Vendra::ObjectPool::PoolPreloadInterface>();

    using namespace Wozzle::Animation;
    // These names come from Wozzle::Animation. A type of the same name in Qel::Animation would be
    // taken instead, since the nearer namespace is searched first.
    Platform::RegisterTypes<SingleActionAnimationController, SingleAnimationEffect, TweenAlpha, TweenPosition,
                            ApplyTransform>();

    using namespace Tofkin::SceneEffects;
    // Both using directives are in force by now, so a name that exists in both namespaces would
    // have to be qualified here.
    Platform::RegisterTypes<NightTimeController, RandomizeDistortion, RenderOrder, UVAnimation, UVAnimationMulti,
                            UVScrollElectricFloor, FOVController, CamShake, AP_transform_constrain, StartObject,
                            AnimatorsInitializer>();
}

}
