/*
 * Declares the one call that registers the sound types.
 */
#pragma once

namespace Tofkin {

void RegisterSoundTypes();

}
