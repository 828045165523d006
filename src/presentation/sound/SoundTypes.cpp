/*
 * Registers the sound types with the platform; a new one has to join this list.
 */
#include "presentation/sound/SoundTypes.h"

#include "presentation/sound/PlayList.h"
#include "presentation/sound/SoundComponents.h"

namespace Tofkin {

void RegisterSoundTypes() {
    Platform::RegisterTypes<SoundController, PlayList, SoundBetweenEnableAndDisable, SoundOnStart, TapSound>();
}

}
