#pragma once

#include "platform/render/Bitmap.h"

#include <filesystem>
#include <memory>

namespace Platform {

class AudioClip;
class Ffmpeg;

// An open MP4 or WebM file. Nothing is decoded until it is asked for.
class Movie {
public:
    // Slow, and safe on any thread.
    static std::shared_ptr<const Ffmpeg> LoadLibraries();

    // Throws when the file is not a video that can be played.
    Movie(std::shared_ptr<const Ffmpeg> ffmpeg, const std::filesystem::path& file);
    ~Movie();

    // The frame that many seconds from the start; nothing while the last one given still holds.
    std::optional<Bitmap> NewFrameAt(double seconds);

    int width = 0;
    int height = 0;
    double length = 0;
    // Null for a silent film.
    std::shared_ptr<AudioClip> sound;

private:
    class Pictures;
    std::unique_ptr<Pictures> _pictures;
};

}
