/*
 * Declares the one call that registers the chest types with the platform.
 */
#pragma once

namespace Tofkin {

void RegisterChestTypes();

}
