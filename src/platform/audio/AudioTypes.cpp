/*
 * Registers the two audio components, AudioSource and PlaylistController, as types.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

void RegisterAudioTypes() {
    RegisterTypes<AudioSource, PlaylistController>();
}

}
