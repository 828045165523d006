/*
 * Declares the one function that registers the bathroom's component types.
 */
#pragma once

namespace Tofkin {

void RegisterBathroomTypes();

}
