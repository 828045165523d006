#pragma once

#include "platform/events/Event.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <future>

namespace Platform {

class Ffmpeg;
class Movie;
class Voice;

// Plays a video file with its sound, which follows the player's sound switch. To show it, give GetPicture to an image
// once it is prepared; frames are decoded only when that is drawn. It stops when disabled.
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    // Opens the file at its next update, and then raises PrepareCompleted or ErrorReceived.
    void Prepare();
    bool IsPrepared() const { return _movie != nullptr; }
    // From the start. Prepares first, if need be.
    void Play();
    // Also lets go of the file and the picture.
    void Stop();
    bool IsPlaying() const { return _playing && IsPrepared(); }

    // Both in seconds.
    double Time() const { return _time; }
    double Length() const;
    // As large as the video; empty until prepared.
    const Picture& GetPicture() const { return _picture; }

    // Counts from the next Prepare. For a shipped video use Content::PathOf.
    std::filesystem::path file;
    bool loop = false;
    bool muted = false;

    Event<> PrepareCompleted;
    // At the video's end, whether or not it loops.
    Event<> LoopPointReached;
    Event<std::string> ErrorReceived;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void Open();
    void Rewind();
    void ShowFrame();

    // Loaded in the background from the wake on.
    std::shared_future<std::shared_ptr<const Ffmpeg>> _ffmpeg;
    std::shared_ptr<Movie> _movie;
    std::shared_ptr<Voice> _voice;
    Picture _picture;
    double _time = 0;
    bool _preparing = false;
    bool _playing = false;
};

}
