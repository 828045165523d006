/*
 * Declares the call that makes the physics component types known.
 */
#pragma once

namespace Platform {

void RegisterPhysicsTypes();

}
