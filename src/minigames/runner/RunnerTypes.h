/*
 * Declares the one call that registers the runner minigame's component types.
 */
#pragma once

namespace Tofkin {

void RegisterRunnerTypes();

}
