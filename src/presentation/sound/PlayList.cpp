/*
 * Switches the music by passing a PlayListNames entry's own name to the controller, so the two
 * sets of names have to match.
 */
#include "presentation/sound/PlayList.h"

#include "platform/audio/AudioManager.h"

namespace Tofkin {

void PlayList::Describe(Fields<PlayList>& fields) {
    fields.Add("_playlistController", &PlayList::_playlistController).Required();
}

void PlayList::PlaylistSwitched(PlayListNames playlist) {
    if (const std::string name = EnumName(playlist); name != _playlistController->CurrentPlaylist())
        _playlistController->StartPlaylist(name);
}

}
