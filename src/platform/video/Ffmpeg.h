#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Platform {

// FFmpeg's functions, loaded for as long as somebody holds this. Linked in the ordinary way, its hundred libraries
// would add some 70 ms to every start and keep 25 MB for the whole run.
class Ffmpeg {
public:
    // Throws when it isn't installed.
    Ffmpeg();

private:
    using Library = std::unique_ptr<void, int (*)(void*)>;

    static Library Load(const char* name, int version);
    static void* Find(const Library& library, const char* function);

    // Also gives the functions of libavcodec and libavutil, which it loads.
    Library _format;
    Library _scale;

public:
#define PLATFORM_FFMPEG_FUNCTION(library, name)                                                                        \
    decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(Find(library, #name))

    PLATFORM_FFMPEG_FUNCTION(_format, av_dict_free);
    PLATFORM_FFMPEG_FUNCTION(_format, av_dict_set);
    PLATFORM_FFMPEG_FUNCTION(_format, av_find_best_stream);
    PLATFORM_FFMPEG_FUNCTION(_format, av_frame_alloc);
    PLATFORM_FFMPEG_FUNCTION(_format, av_frame_free);
    PLATFORM_FFMPEG_FUNCTION(_format, av_log_set_level);
    PLATFORM_FFMPEG_FUNCTION(_format, av_packet_alloc);
    PLATFORM_FFMPEG_FUNCTION(_format, av_packet_free);
    PLATFORM_FFMPEG_FUNCTION(_format, av_packet_unref);
    PLATFORM_FFMPEG_FUNCTION(_format, av_read_frame);
    PLATFORM_FFMPEG_FUNCTION(_format, av_seek_frame);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_alloc_context3);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_flush_buffers);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_free_context);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_open2);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_parameters_to_context);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_receive_frame);
    PLATFORM_FFMPEG_FUNCTION(_format, avcodec_send_packet);
    PLATFORM_FFMPEG_FUNCTION(_format, avformat_close_input);
    PLATFORM_FFMPEG_FUNCTION(_format, avformat_open_input);
    PLATFORM_FFMPEG_FUNCTION(_scale, sws_freeContext);
    PLATFORM_FFMPEG_FUNCTION(_scale, sws_getCachedContext);
    PLATFORM_FFMPEG_FUNCTION(_scale, sws_scale);

#undef PLATFORM_FFMPEG_FUNCTION
};

}
