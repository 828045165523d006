#pragma once

#include "platform/data/Fields.h"

#include <filesystem>
#include <mutex>
#include <span>

namespace Platform {

// Decodes a recording, piece by piece.
class ISampleStream {
public:
    virtual ~ISampleStream() = default;
    // Fills `samples` from that index on, with silence where there is nothing. Quick when it follows the last read.
    virtual void Read(int first, std::span<float> samples) = 0;
};

// A mono recording: samples in -1..1. One made with Create lies in memory and can be written; any other is decoded
// only while it is heard, so it costs no memory. In content it is its path under sounds/: "effects/Tap".
class AudioClip {
public:
    using StreamOpener = std::function<std::unique_ptr<ISampleStream>()>;

    // content/sounds/<name>.ogg. Throws when it can't be read, as does Open; a file that couldn't be read is not
    // opened again, and the same error comes at once.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // The same, but null when it can't be read; only the first failure for each file is logged.
    static std::shared_ptr<AudioClip> TryLoad(const std::string& name);
    static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file);
    // Silent at first.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int frequency);
    // `open` is called on the sound card's thread.
    AudioClip(std::string name, int samples, int frequency, StreamOpener open = {});

    // In seconds.
    float Length() const { return static_cast<float>(samples) / static_cast<float>(frequency); }

    // Both wrap round at the clip's end.
    void GetData(std::span<float> data, int offset = 0) const;
    void SetData(std::span<const float> data, int offset = 0);

    const std::string name;
    const int samples;
    const int frequency;

private:
    friend class ClipReader;
    friend class MicrophoneCapture;
    friend class Voice;

    const StreamOpener _open;
    mutable std::mutex _mutex;
    std::vector<float> _data;
    // Where the microphone writes next, while it records into this clip.
    std::optional<int> _recordingAt;
};

template <> struct Serial<std::shared_ptr<AudioClip>> {
    static void Read(std::shared_ptr<AudioClip>& target, const Value& value, const Reading& reading);
};

// One listener's way through a clip, at any speed.
class ClipReader {
public:
    explicit ClipReader(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    // Fills `out` with the clip at position, position + step and so on, counted in its samples. Beyond its ends a
    // clip repeats if it loops, and otherwise is silent.
    void Resample(double position, double step, bool loop, std::span<float> out);

private:
    void Read(int first, std::span<float> samples);

    std::shared_ptr<const AudioClip> _clip;
    std::unique_ptr<ISampleStream> _stream;
    // The end of the last read, with which the next one overlaps.
    std::vector<float> _decoded;
    int _decodedFrom = 0;
    std::vector<float> _window;
};

}
