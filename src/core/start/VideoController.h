#pragma once

#include "platform/Platform.h"

namespace Platform {
class VideoPlayer;
}

namespace Tofkin {

// Plays the studio's logo at every start, and goes on to the scene "_Start", at once if the video can't be played.
class VideoController : public Component {
public:
    static void Describe(Fields<VideoController>& fields);

private:
    void Awake() override;
    void OnVideoPrepared();
    void OnVideoEnded();

    Ref<Platform::VideoPlayer> _player;
    // Stretched across the screen; its height follows the video's shape.
    Ref<Node> _image;
};

}
