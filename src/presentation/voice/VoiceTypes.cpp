/*
 * Passes the voice components to the platform's type registration in one call; VoiceMeter is not
 * among them, being a plain class.
 */
#include "presentation/voice/VoiceTypes.h"

#include "presentation/voice/AudioRecorder.h"
#include "presentation/voice/AudioUtilities.h"
#include "presentation/voice/SimpleVoiceListener.h"

namespace Tofkin {

void RegisterVoiceTypes() {
    using namespace Audio;
    Platform::RegisterTypes<AudioFader, AudioPlayer, AudioRecorder, AudioVisualizer, CustomAudioFilter,
                            SimpleVoiceListener, StartPlayButton, VoiceAllowState>();
}

}
