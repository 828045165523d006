/*
 * Loads, creates and reads sound clips of one channel. A clip either streams from a file through
 * an opener or holds its samples in memory. Load consults the shared tables before it opens a
 * file, and TryLoad lets a caller go on with null. For playback, Resample lays out a window of
 * source samples, ClipReader's Read fills it while reusing what was decoded before, and the output
 * is interpolated from that window.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Content.h"
#include "platform/data/Shipped.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <sndfile.hh>

namespace Platform {

namespace {

struct LoadedClips {
    std::map<std::string, std::shared_ptr<AudioClip>> byName;
    // Why each file that couldn't be read failed. It is not opened again: every failed opening of a damaged file
    // costs the sound library a few kilobytes that it never gives back.
    std::map<std::string, DataError> unreadable;
};

// The second remainder brings negatives into range: -3 in a length of 10 gives 7.
int Wrap(int index, int length) {
    return (index % length + length) % length;
}

SndfileHandle OpenSoundFile(const std::filesystem::path& file, std::string* failure = nullptr) {
    // libsndfile keeps the outcome of an opening in globals, so its reason for a failure is read under the same lock.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SndfileHandle sound(file.c_str());
    if (failure && !sound.rawHandle()) {
        *failure = sound.strError();
        if (failure->ends_with('.'))
            failure->pop_back();
    }
    return sound;
}

// Averages the channels into one. It remembers where the last read ended, so reading straight on
// costs no seek.
class FileStream final : public ISampleStream {
public:
    explicit FileStream(const std::filesystem::path& file) : _file(OpenSoundFile(file)) {}

    void Read(int first, std::span<float> samples) override {
        // Leaves silence where a read fails or falls short, and gives the sums below their zeros
        // to start from.
        std::ranges::fill(samples, 0.0f);
        if (!_file.rawHandle() || (first != _next && _file.seek(first, SEEK_SET) < 0))
            return;
        const int channels = _file.channels();
        _frames.resize(samples.size() * channels);
        const int count = static_cast<int>(_file.readf(_frames.data(), std::ssize(samples)));
        // Frames are interleaved: in stereo, floats 0 and 1 each give half to sample 0, and 2 and
        // 3 to sample 1.
        for (int i = 0; i < count * channels; ++i)
            samples[i / channels] += _frames[i] / static_cast<float>(channels);
        _next = first + count;
    }

private:
    SndfileHandle _file;
    std::vector<float> _frames;
    int _next = 0;
};

std::shared_ptr<AudioClip> OpenAs(std::string name, const std::filesystem::path& file) {
    // One of the game's own that is damaged stops the game, as a template would.
    Shipped::Check(file);
    std::string failure;
    SndfileHandle sound = OpenSoundFile(file, &failure);
    if (sound.rawHandle() && sound.frames() <= 0)
        failure = "it holds no sound";
    // The sound library counts the frames of a file cut short as though it ran on for ever.
    else if (sound.rawHandle() && sound.frames() > std::numeric_limits<int>::max() / 2)
        failure = "it is damaged or cut short";
    if (!failure.empty())
        throw DataError(fmt::format("Can't read the sound file '{}': {}", file.string(), failure),
                        std::filesystem::exists(file) ? FaultKind::Damaged : FaultKind::Absent);
    // The checks above hold the frame count to 1 through 1073741823, so it fits an int. The path
    // is captured so that each stream opens the file for itself, with its own position.
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(sound.frames()), sound.samplerate(),
                                       [file] { return std::make_unique<FileStream>(file); });
}

}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto& clips = Global<LoadedClips>();
    if (const auto found = clips.byName.find(name); found != clips.byName.end())
        return found->second;
    if (const auto found = clips.unreadable.find(name); found != clips.unreadable.end())
        throw found->second;
    try {
        // The right side is evaluated first, so a failed opening leaves no empty entry under the
        // name.
        return clips.byName[name] = OpenAs(name, Content::PathOf("sounds/" + name + ".ogg"));
    } catch (const ContentError&) {
        // Not recorded as unreadable, so the next call tries again.
        throw;
    } catch (const DataError& problem) {
        clips.unreadable.emplace(name, problem);
        throw;
    }
}

std::shared_ptr<AudioClip> AudioClip::TryLoad(const std::string& name) {
    // A recorded failure returns quietly, so repeated tries don't log it again.
    if (Global<LoadedClips>().unreadable.contains(name))
        return nullptr;
    try {
        return Load(name);
    } catch (const ContentError&) {
        throw;
    } catch (const std::runtime_error& problem) {
        Log::Error("{}; it stays silent", problem.what());
        return nullptr;
    }
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
    return OpenAs(file.stem(), file);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int frequency) {
    return std::make_shared<AudioClip>(std::move(name), samples, frequency);
}

AudioClip::AudioClip(std::string name, int samples, int frequency, StreamOpener open)
    : name(std::move(name)), samples(samples), frequency(frequency), _open(std::move(open)) {
    // Wrap divides by the length, and the copying loops need it above zero to advance. The message
    // uses the member because the parameter has been moved from.
    if (samples <= 0 || frequency <= 0)
        throw std::invalid_argument(fmt::format("The clip '{}' needs a length and a frequency", this->name));
}

void AudioClip::GetData(std::span<float> data, int offset) const {
    const auto stream = _open ? _open() : nullptr;
    const std::lock_guard lock(_mutex);
    // In a clip of 100 samples, 30 from offset 90 come as 10 from 90 and then 20 from 0.
    for (int at = Wrap(offset, samples); !data.empty(); at = 0) {
        const auto piece = data.first(std::min<size_t>(data.size(), samples - at));
        if (stream)
            stream->Read(at, piece);
        else if (_data.empty())
            std::ranges::fill(piece, 0.0f);
        else
            std::copy_n(_data.begin() + at, piece.size(), piece.begin());
        data = data.subspan(piece.size());
    }
}

void AudioClip::SetData(std::span<const float> data, int offset) {
    if (_open)
        throw std::logic_error(fmt::format("The clip '{}' can't be written", name));
    const std::lock_guard lock(_mutex);
    // The first write sizes the whole clip; samples not yet written are zero.
    _data.resize(samples);
    for (int at = Wrap(offset, samples); !data.empty(); at = 0) {
        const size_t count = std::min<size_t>(data.size(), samples - at);
        std::copy_n(data.begin(), count, _data.begin() + at);
        data = data.subspan(count);
    }
}

void Serial<std::shared_ptr<AudioClip>>::Read(std::shared_ptr<AudioClip>& target, const Value& value, const Reading&) {
    if (value.IsNull())
        return target.reset();
    const std::string& name = value.AsText();
    try {
        target = AudioClip::Load(name);
    } catch (const DataError& problem) {
        // DataError is caught first because it has a kind to pass on with the message.
        value.Fail(problem.what(), problem.kind);
    } catch (const std::runtime_error& problem) {
        value.Fail(problem.what());
    }
}

void ClipReader::Resample(double position, double step, bool loop, std::span<float> out) {
    // Floor keeps the fraction at 0 or more before the clip's start as well: -0.25 gives sample -1
    // and fraction 0.75.
    const int first = static_cast<int>(std::floor(position));
    const double fraction = position - first;
    // Interpolation needs one sample beyond the last position. Position 10.5, step 2 and 4 outputs
    // give 8 + 2 = 10 samples, read at 0.5, 2.5, 4.5 and 6.5. The size assumes a step that isn't
    // negative.
    _window.assign(static_cast<size_t>(fraction + step * static_cast<double>(out.size())) + 2, 0.0f);

    const int length = _clip->samples;
    const int size = static_cast<int>(_window.size());
    // Without looping, a window that starts at -3 skips 3 entries, which stay silent, as do those
    // past the end.
    for (int done = loop ? 0 : std::max(-first, 0); done < size;) {
        const int at = loop ? Wrap(first + done, length) : first + done;
        if (at >= length)
            break;
        const int count = std::min(size - done, length - at);
        Read(at, std::span(_window).subspan(done, count));
        done += count;
    }

    const float* window = _window.data();
    double at = fraction;
    for (float& sample : out) {
        const int index = static_cast<int>(at);
        sample = window[index] + (window[index + 1] - window[index]) * static_cast<float>(at - index);
        at += step;
    }
}

void ClipReader::Read(int first, std::span<float> samples) {
    if (!_clip->_open)
        return _clip->GetData(samples, first);
    if (!_stream)
        _stream = _clip->_open();

    // Successive windows can overlap. With 50 samples decoded from 100, a request for 40 from 130
    // drops 30, keeps 20 and decodes 20 from 150. A jump backwards, or beyond the buffer's end,
    // drops everything.
    const int skipped = first - _decodedFrom;
    const bool overlaps = skipped >= 0 && skipped <= std::ssize(_decoded);
    _decoded.erase(_decoded.begin(), overlaps ? _decoded.begin() + skipped : _decoded.end());
    _decodedFrom = first;
    if (const size_t kept = _decoded.size(); kept < samples.size()) {
        _decoded.resize(samples.size());
        _stream->Read(first + static_cast<int>(kept), std::span(_decoded).subspan(kept));
    }
    std::copy_n(_decoded.begin(), samples.size(), samples.begin());
}

}
