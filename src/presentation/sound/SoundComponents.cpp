/*
 * Ties sounds to the lives and clicks of components, and brings in the music template once.
 */
#include "presentation/sound/SoundComponents.h"

namespace Tofkin {

void SoundController::Describe(Fields<SoundController>& fields) {
    fields.Add("_soundControllerPrefab", &SoundController::_soundControllerPrefab).Required();
}

void SoundController::Awake() {
    // Shared by all SoundControllers, so one in a later scene finds the manager and adds no
    // second.
    static Ref<Node> manager;
    if (manager)
        return;
    manager = _soundControllerPrefab.Instantiate();
    manager->KeepAcrossScenes();
}

void SoundBetweenEnableAndDisable::Describe(Fields<SoundBetweenEnableAndDisable>& fields) {
    fields.Add("_sound", &SoundBetweenEnableAndDisable::_sound);
}

void SoundOnStart::Describe(Fields<SoundOnStart>& fields) {
    fields.Add("_sound", &SoundOnStart::_sound);
}

void TapSound::Describe(Fields<TapSound>& fields) {
    fields.Add("_sound", &TapSound::_sound);
    fields.Command("OnClick", &TapSound::OnClick);
}

}
