/*
 * Loads FFmpeg while the program runs and plays the pictures and sound of a video file through it.
 * Pictures and sound are decoded apart, each by a Track with its own open file and decoder, so
 * neither disturbs the other's position. NewFrameAt moves the picture track to a time and converts
 * the frame it finds there; the sound clip makes a SoundStream that decodes whatever samples it is
 * asked for. Every Track shares ownership of the libraries, as its destructor still calls them.
 */
#include "platform/video/Movie.h"

#include "platform/audio/AudioClip.h"
#include "platform/render/Bitmap.h"
#include "platform/video/Ffmpeg.h"

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <fmt/core.h>

namespace Platform {

// Both libraries must be loaded before the function pointers, which are looked up in them as the
// later members are initialised. A failure in either throws.
Ffmpeg::Ffmpeg()
    : _format(Load("avformat", LIBAVFORMAT_VERSION_MAJOR)), _scale(Load("swscale", LIBSWSCALE_VERSION_MAJOR)) {
    av_log_set_level(AV_LOG_QUIET);
}

// The version is the major one of the headers compiled against. Structures such as AVFrame are
// read directly here, and their layout is only kept within a major version.
Ffmpeg::Library Ffmpeg::Load(const char* name, int version) {
#ifdef __SANITIZE_ADDRESS__
    // What an unloaded library allocated for itself would count as leaked.
    constexpr int Flags = RTLD_LAZY | RTLD_NODELETE;
#else
    constexpr int Flags = RTLD_LAZY;
#endif
    Library library(dlopen(fmt::format("lib{}.so.{}", name, version).c_str(), Flags), &dlclose);
    if (!library)
        throw std::runtime_error(dlerror());
    return library;
}

void* Ffmpeg::Find(const Library& library, const char* function) {
    void* address = dlsym(library.get(), function);
    if (!address)
        throw std::runtime_error(fmt::format("FFmpeg lacks {}", function));
    return address;
}

namespace {

// In pixels, and the next in seconds. A picture of 4096 by 4096 takes 64 MiB, and an hour at
// 192000 samples a second, 691200000, still fits an int.
constexpr int LongestSide = 4096;
constexpr double LongestLength = 3600;

// Decodes the pictures or the sound of a file, frame by frame.
class Track {
public:
    Track(std::shared_ptr<const Ffmpeg> ffmpeg, const std::filesystem::path& file, AVMediaType type)
        : av(std::move(ffmpeg)) {
        // The file may be a download: it must not be able to name other files or addresses, as a playlist could.
        AVDictionary* options = nullptr;
        av->av_dict_set(&options, "protocol_whitelist", "file", 0);
        av->av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
        // The "file:" in front keeps a colon in the name from being read as a protocol. On failure
        // FFmpeg leaves _file null, which is the check made below; the options it didn't use come
        // back and need freeing.
        av->avformat_open_input(&_file, ("file:" + file.string()).c_str(), nullptr, &options);
        av->av_dict_free(&options);

        const AVCodec* codec = nullptr;
        const int index = _file ? av->av_find_best_stream(_file, type, -1, -1, &codec, 0) : -1;
        if (index < 0)
            return;
        _decoder = av->avcodec_alloc_context3(codec);
        _decoder->pkt_timebase = _file->streams[index]->time_base;
        if (av->avcodec_parameters_to_context(_decoder, _file->streams[index]->codecpar) >= 0 &&
            av->avcodec_open2(_decoder, codec, nullptr) >= 0)
            stream = _file->streams[index];
    }
    Track(const Track&) = delete;
    ~Track() {
        av->av_frame_free(&frame);
        av->av_frame_free(&_spare);
        av->av_packet_free(&_packet);
        av->avcodec_free_context(&_decoder);
        av->avformat_close_input(&_file);
    }

    // Needs a stream. Some containers give a length only for the whole file. An unknown length is
    // a large negative number, which the constructor of Movie turns down.
    double Length() const {
        return stream->duration > 0 ? static_cast<double>(stream->duration) * av_q2d(stream->time_base)
                                    : static_cast<double>(_file->duration) / AV_TIME_BASE;
    }
    double FrameTime() const { return static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream->time_base); }

    // False at the end, where the last frame stays. Damaged packets are skipped.
    bool Next() {
        while (stream) {
            // Receiving clears the frame it is given even when none comes out. Decoding into the
            // spare and swapping on success is what keeps the last frame at the end.
            if (av->avcodec_receive_frame(_decoder, _spare) >= 0) {
                std::swap(frame, _spare);
                return true;
            }
            if (_drained)
                break;
            // A read error counts as the end. The null packet then makes the decoder give out the
            // frames it held back, and the loop ends once those are gone.
            _drained = av->av_read_frame(_file, _packet) < 0;
            if (_drained || _packet->stream_index == stream->index)
                av->avcodec_send_packet(_decoder, _drained ? nullptr : _packet);
            av->av_packet_unref(_packet);
        }
        return false;
    }

    // To the key frame at or before that time.
    void Seek(double seconds) {
        if (!stream)
            return;
        av->av_seek_frame(_file, stream->index, std::llround(seconds / av_q2d(stream->time_base)),
                          AVSEEK_FLAG_BACKWARD);
        // Drops frames from the old position, and lets a decoder that was drained take packets
        // again.
        av->avcodec_flush_buffers(_decoder);
        _drained = false;
    }

    // Must be declared before the frames and the packet, whose initialisers call through it.
    const std::shared_ptr<const Ffmpeg> av;
    // Null when the file has no such track that can be decoded.
    const AVStream* stream = nullptr;
    AVFrame* frame = av->av_frame_alloc();

private:
    AVFormatContext* _file = nullptr;
    AVCodecContext* _decoder = nullptr;
    AVPacket* _packet = av->av_packet_alloc();
    AVFrame* _spare = av->av_frame_alloc();
    bool _drained = false;
};

class SoundStream final : public ISampleStream {
public:
    SoundStream(std::shared_ptr<const Ffmpeg> ffmpeg, const std::filesystem::path& file, int frequency)
        : _track(std::move(ffmpeg), file, AVMEDIA_TYPE_AUDIO), _frequency(frequency) {}

    void Read(int first, std::span<float> samples) override {
        bool sought = first != _next;
        if (sought) {
            _track.Seek(static_cast<double>(first) / _frequency);
            _frameStart = _frameEnd = 0;
        }
        std::ranges::fill(samples, 0.0f);
        // Set before decoding, so that a read cut short by the end still counts as continued by
        // the next one.
        _next = first + static_cast<int>(samples.size());
        for (int at = first; at < _next; ++at) {
            while (at >= _frameEnd) {
                if (!_track.Next())
                    return;
                // Only the first frame after a seek is placed by its timestamp; the others follow
                // on without gaps from rounding. At 48000 a second, reading from 96000 may land on
                // a frame at 1.984 seconds: it starts at 95232, ends at 96256 with 1024 samples,
                // and gives sample 768 first.
                _frameStart = std::exchange(sought, false) ? std::llround(_track.FrameTime() * _frequency) : _frameEnd;
                _frameEnd = _frameStart + _track.frame->nb_samples;
            }
            if (at >= _frameStart)
                samples[at - first] = Sample(at - _frameStart);
        }
    }

private:
    // AAC, MP3, Vorbis and Opus all decode to planes of floats; anything else stays silent.
    float Sample(int64_t index) const {
        const AVFrame& frame = *_track.frame;
        if (frame.format != AV_SAMPLE_FMT_FLTP)
            return 0;
        float sum = 0;
        for (int channel = 0; channel < frame.ch_layout.nb_channels; ++channel)
            sum += reinterpret_cast<const float*>(frame.extended_data[channel])[index];
        return sum / static_cast<float>(frame.ch_layout.nb_channels);
    }

    Track _track;
    int _frequency;
    int _next = 0;
    int64_t _frameStart = 0;
    int64_t _frameEnd = 0;
};

}

class Movie::Pictures {
public:
    Pictures(std::shared_ptr<const Ffmpeg> ffmpeg, const std::filesystem::path& file)
        : track(std::move(ffmpeg), file, AVMEDIA_TYPE_VIDEO) {}
    ~Pictures() { track.av->sws_freeContext(_scaler); }

    bool MoveTo(double seconds) {
        // Beyond this, going by way of a key frame is quicker than decoding everything in between.
        constexpr double LongestCatchUp = 1;
        if (seconds < _asked || seconds > _asked + LongestCatchUp) {
            track.Seek(seconds);
            _shown.reset();
        }
        _asked = seconds;
        bool moved = false;
        // Stops at the first frame at or after the time. With frames every 0.04 seconds, asking
        // for 0.1 decodes up to 0.12, and asking for 0.11 next moves nothing. After a seek _shown
        // is empty, so at least one frame is tried.
        while ((!_shown || *_shown < seconds) && track.Next()) {
            _shown = track.FrameTime();
            moved = true;
        }
        return moved;
    }

    bool Convert(Bitmap& pixels) {
        const AVFrame& frame = *track.frame;
        _scaler = track.av->sws_getCachedContext(_scaler, frame.width, frame.height,
                                                 static_cast<AVPixelFormat>(frame.format), pixels.width, pixels.height,
                                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // The scaler works in whole groups of pixels, so it needs rows that are longer than the picture's.
        const int stride = FFALIGN(pixels.width, 32) * 4;
        // A width of 100 gives rows of 128 pixels, 512 bytes, where the bitmap's take 400; the
        // copy below drops the rest. The extra row leaves room after the last.
        _rows.resize(static_cast<size_t>(stride) * (pixels.height + 1));
        uint8_t* const planes[4] = {_rows.data()};
        const int strides[4] = {stride};
        if (!_scaler || track.av->sws_scale(_scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
            return false;
        for (int y = 0; y < pixels.height; ++y)
            std::copy_n(&_rows[static_cast<size_t>(y) * stride], pixels.width * 4, pixels.At(0, y));
        return true;
    }

    Track track;

private:
    SwsContext* _scaler = nullptr;
    std::vector<uint8_t> _rows;
    double _asked = 0;
    std::optional<double> _shown;
};

std::shared_ptr<const Ffmpeg> Movie::LoadLibraries() {
    return std::make_shared<Ffmpeg>();
}

Movie::Movie(std::shared_ptr<const Ffmpeg> ffmpeg, const std::filesystem::path& file)
    : _pictures(std::make_unique<Pictures>(ffmpeg, file)) {
    if (const Track& track = _pictures->track; track.stream) {
        width = track.stream->codecpar->width;
        height = track.stream->codecpar->height;
        length = track.Length();
    }
    if (std::min(width, height) <= 0 || std::max(width, height) > LongestSide || length <= 0 || length > LongestLength)
        throw std::runtime_error(fmt::format("'{}' is not a video that can be played", file.string()));

    // Opened just to learn the sample rate. Without usable sound the movie still plays, silently.
    const Track soundTrack(ffmpeg, file, AVMEDIA_TYPE_AUDIO);
    // Each stream the clip asks for opens the file anew and so has its own position. The lambda's
    // copy of ffmpeg keeps the libraries loaded even after the movie is gone.
    if (const int frequency = soundTrack.stream ? soundTrack.stream->codecpar->sample_rate : 0;
        frequency >= 8000 && frequency <= 192000)
        sound = std::make_shared<AudioClip>(file.stem(), static_cast<int>(std::ceil(length * frequency)), frequency,
                                            [=] { return std::make_unique<SoundStream>(ffmpeg, file, frequency); });
}

// Defined here because the unique_ptr needs the complete Pictures to delete it.
Movie::~Movie() = default;

// Nothing comes back when the frame already shown still fits the time, at the end, or when
// converting fails; the caller can keep its earlier picture.
std::optional<Bitmap> Movie::NewFrameAt(double seconds) {
    if (!_pictures->MoveTo(seconds))
        return std::nullopt;
    Bitmap pixels(width, height);
    return _pictures->Convert(pixels) ? std::optional(std::move(pixels)) : std::nullopt;
}

}
