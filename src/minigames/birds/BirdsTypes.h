/*
 * Declares the call that registers the birds game's component types.
 */
#pragma once

namespace Tofkin {

void RegisterBirdsTypes();

}
