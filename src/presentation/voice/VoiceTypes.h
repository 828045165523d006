/*
 * Declares the one call that registers the voice component types.
 */
#pragma once

namespace Tofkin {

void RegisterVoiceTypes();

}
