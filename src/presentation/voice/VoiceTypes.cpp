#include "presentation/voice/VoiceTypes.h"

#include "presentation/voice/SimpleVoiceListener.h"

namespace Tofkin {

void RegisterVoiceTypes() {
    Platform::RegisterTypes<SimpleVoiceListener, Audio::VoiceAllowState>();
}

}
