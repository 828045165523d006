/*
 * Declares the one call that registers the level feature's component types.
 */
#pragma once

namespace Tofkin {

void RegisterLevelTypes();

}
