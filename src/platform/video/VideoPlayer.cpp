/*
 * Runs playback from the component's update: Prepare and a first Play only set flags, the next
 * update opens the movie onto a new texture, and later updates advance the clock. Decoding is
 * driven from the other side: just before the texture is drawn it calls ShowFrame, which asks the
 * movie for the picture at the current time.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/Shipped.h"
#include "platform/render/Texture.h"
#include "platform/video/Movie.h"

namespace Platform {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("loop", &VideoPlayer::loop);
    fields.Add("muted", &VideoPlayer::muted);
}

void VideoPlayer::Awake() {
    _ffmpeg = std::async(std::launch::async, &Movie::LoadLibraries);
}

void VideoPlayer::Prepare() {
    Stop();
    _preparing = true;
}

void VideoPlayer::Play() {
    // A second Play during playback, or while the file is yet to be opened, changes nothing.
    if (std::exchange(_playing, true))
        return;
    if (IsPrepared())
        Rewind();
    else
        _preparing = true;
}

void VideoPlayer::Stop() {
    _preparing = _playing = false;
    _time = 0;
    _voice.reset();
    _movie.reset();
    // An image may still hold the texture after this, so the callback bound to this player has to
    // go first.
    if (_picture)
        _picture.GetTexture()->beforeDraw = {};
    _picture = {};
}

double VideoPlayer::Length() const {
    return _movie ? _movie->length : 0;
}

void VideoPlayer::Update() {
    if (std::exchange(_preparing, false))
        return Open();
    if (!IsPlaying())
        return;
    // Held at the length, so a video that doesn't loop stays on its last moment with the movie
    // still open.
    _time = std::min(_time + Time::RealDelta(), Length());
    if (_time < Length())
        return;
    // Settled before the event, so that a handler may call Play or Stop.
    _playing = loop;
    if (loop)
        Rewind();
    LoopPointReached.RaiseGuarded();
}

void VideoPlayer::Open() {
    // A damaged video of the game's own stops it; one from elsewhere is only reported, as is one in the way there.
    try {
        Shipped::Check(file);
        // Waits here if the libraries are still loading, and rethrows a failure of that load.
        _movie = std::make_shared<Movie>(_ffmpeg.get(), file);
    } catch (const ContentError&) {
        throw;
    } catch (const std::runtime_error& problem) {
        Stop();
        Log::Warning("Video: {}", problem.what());
        return ErrorReceived.RaiseGuarded(problem.what());
    }
    const auto texture = std::make_shared<Texture>(Bitmap(_movie->width, _movie->height));
    texture->opaque = true;
    texture->beforeDraw = {this, &VideoPlayer::ShowFrame};
    _picture = Picture::FromTexture(texture);
    // Play came before the file was open, so sound and clock start now.
    if (_playing)
        Rewind();
    PrepareCompleted.RaiseGuarded();
}

void VideoPlayer::Rewind() {
    _time = 0;
    if (_movie->sound && !muted) {
        _voice = std::make_shared<Voice>(_movie->sound, Bus::Effects);
        Global<Mixer>().Play(_voice);
    }
}

void VideoPlayer::ShowFrame() {
    if (auto frame = _movie->NewFrameAt(_time))
        _picture.GetTexture()->Replace(std::move(*frame));
}

}
