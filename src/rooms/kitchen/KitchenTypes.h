/*
 * Declares the call that registers the kitchen's component types.
 */
#pragma once

namespace Tofkin {

void RegisterKitchenTypes();

}
