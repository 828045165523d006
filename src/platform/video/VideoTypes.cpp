/*
 * Registers the video player with the platform's component types.
 */
#include "platform/video/VideoTypes.h"

#include "platform/video/VideoPlayer.h"

namespace Platform {

void RegisterVideoTypes() {
    RegisterTypes<VideoPlayer>();
}

}
