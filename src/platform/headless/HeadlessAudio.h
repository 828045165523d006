#pragma once

#include "platform/audio/Mixer.h"

namespace Platform {

// Sound for a run without hardware, in step with the frames. Global<HeadlessAudio>() plugs a silent microphone into
// the running engine and starts the record.
class HeadlessAudio : public Object {
public:
    HeadlessAudio();

    // Says the sound file into the microphone from now on, whether or not it is recording. Returns its seconds.
    float Speak(const std::filesystem::path& file);
    float Speak(std::shared_ptr<const AudioClip> clip);

    // From now on the mixer really mixes, into `output`.
    void Listen();
    std::vector<float> output;

    // The groups and playlists that have started unmuted, in order.
    std::vector<std::string> played;

private:
    class ScriptedMicrophone;

    void Hear(std::vector<float>& samples);

    std::shared_ptr<const AudioClip> _speech;
    std::optional<ClipReader> _speechReader;
    double _speechStart = 0;
    Mixer::FrameSamples _heardSamples;
};

}
