#pragma once

#include "base/di/Dependency.h"
#include "presentation/sound/Sound.h"

namespace Platform {
class PlaylistController;
}

namespace Tofkin {

// Chooses the music. It sits on the node "PlaylistController" of the template sound/sound-manager.
class PlayList : public SceneObject {
public:
    static void Describe(Fields<PlayList>& fields);

    // Leaves the music running if that playlist is the current one.
    void PlaylistSwitched(PlayListNames playlist);

private:
    Ref<Platform::PlaylistController> _playlistController;
};

}
