/*
 * Declares the one call that registers the minigames' component types.
 */
#pragma once

namespace Tofkin {

void RegisterMinigameTypes();

}
