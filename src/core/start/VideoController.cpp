/*
 * Shows the logo video in an image node and then loads the scene "_Start". Awake hides the image
 * and attaches the handlers before it calls Prepare, so that no event is missed. The prepared
 * video is sized, shown and played, and its end, an error or a missing player all lead to
 * OnVideoEnded.
 */
#include "core/start/VideoController.h"

#include "platform/canvas/Image.h"
#include "platform/data/Content.h"
#include "platform/device/SystemInfo.h"
#include "platform/video/VideoPlayer.h"

namespace Tofkin {

void VideoController::Describe(Fields<VideoController>& fields) {
    fields.Add("_player", &VideoController::_player);
    fields.Add("_image", &VideoController::_image).Required();
}

void VideoController::Awake() {
    _image->SetActive(false);
    if (!_player)
        return OnVideoEnded();
    const bool russian = Platform::SystemInfo::Current().language == Platform::SystemLanguage::Russian;
    _player->file = Platform::Content::PathOf(russian ? "video/vidlo_logo_ru.mp4" : "video/vidlo_logo_eng.mp4");
    _player->PrepareCompleted.Add(this, &VideoController::OnVideoPrepared);
    _player->LoopPointReached.Add(this, &VideoController::OnVideoEnded);
    // The player logs what went wrong.
    _player->ErrorReceived.Add(this, &VideoController::OnVideoEnded);
    _player->Prepare();
}

void VideoController::OnVideoPrepared() {
    const Platform::Picture& picture = _player->GetPicture();
    const float width = _image->GetRect().size.x;
    _image->GetComponent<Platform::Image>()->picture = picture;
    // The width stays and the height follows: 1080 wide with a 1920 by 1080 picture gives 607.5.
    _image->SetSize({width, width * picture.Size().y / picture.Size().x});
    _image->SetActive(true);
    _player->Play();
}

void VideoController::OnVideoEnded() {
    Scenes::Load("_Start");
}

}
