/*
 * Declares the one call that registers the pet and wardrobe types.
 */
#pragma once

namespace Tofkin {

void RegisterPetTypes();

}
