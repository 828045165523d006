/*
 * Declares the animation area's registration call, which RegisterPlatformTypes makes first.
 */
#pragma once

namespace Platform {

void RegisterAnimationTypes();

}
