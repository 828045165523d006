/*
 * Converts pictures between files and plain RGBA rows. Decode lets SDL_image read PNG or JPEG and
 * copies the surface into a Bitmap; DecodeBaked reads QOI by itself, byte by byte. Both refuse a
 * side above LongestSide and return nothing for input they can't read. The two writers wrap the
 * pixels in a surface without copying them and throw when SDL fails.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <fmt/core.h>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Platform {

namespace {

constexpr int LongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Only the two decoders that we need ever see the bytes, which may have been downloaded.
SDL_Surface* DecodeSurface(std::string_view bytes) {
    // The decoders set themselves up on first use, which must not happen on two threads at once.
    static std::once_flag ready;
    std::call_once(ready, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // The stream reads the caller's bytes in place, so it must be closed before they go away.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    // The two checks put the stream back where it was, so the loader starts at the first byte. The
    // loaders leave it open, and it is closed below.
    SDL_Surface* surface = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                               : nullptr;
    SDL_RWclose(stream);
    return surface;
}

std::optional<Bitmap> FromSurface(Surface surface) {
    if (!surface || surface->w > LongestSide || surface->h > LongestSide)
        return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // Row by row, because a surface may pad its rows: pitch can be more than width * 4.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch, bitmap.width * 4);
    return bitmap;
}

}

Bitmap::Bitmap(int width, int height) : width(width), height(height), rgba(static_cast<size_t>(width) * height * 4) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return FromSurface(Surface(DecodeSurface(bytes), SDL_FreeSurface));
}

std::optional<Bitmap> Bitmap::DecodeBaked(std::string_view bytes) {
    // The QOI format: a header, then one operation a pixel or a run of pixels, then seven zeros and a one.
    constexpr size_t HeaderSize = 14, EndSize = 8;
    if (bytes.size() < HeaderSize + EndSize || !bytes.starts_with("qoif"))
        return std::nullopt;
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto bigEndian = [&](size_t at) {
        return static_cast<uint32_t>(in[at]) << 24 | in[at + 1] << 16 | in[at + 2] << 8 | in[at + 3];
    };
    const uint32_t width = bigEndian(4), height = bigEndian(8);
    // Checked before the pixels are allocated, so a broken header can't ask for more than 8192 *
    // 8192 * 4 bytes.
    if (width == 0 || height == 0 || width > LongestSide || height > LongestSide || (in[12] != 3 && in[12] != 4))
        return std::nullopt;

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    std::array<std::array<uint8_t, 4>, 64> seen{};
    std::array<uint8_t, 4> pixel{0, 0, 0, 255};
    size_t at = HeaderSize;
    const size_t end = bytes.size() - EndSize;
    // How many more pixels repeat the current one without reading a byte.
    int run = 0;
    for (auto out = bitmap.rgba.begin(); out != bitmap.rgba.end(); out += 4) {
        if (run > 0) {
            --run;
        } else {
            // Moves ahead first and then checks, so the bytes just taken lie right before `at`,
            // and the end mark is never read as an operation.
            const auto take = [&](size_t count) { return (at += count) <= end; };
            if (!take(1))
                return std::nullopt;
            const uint8_t op = in[at - 1];
            // These two must come first: by their top bits they would pass for runs. The
            // three-byte form keeps the alpha of the pixel before.
            if (op == 0xFE || op == 0xFF) {
                const size_t channels = op == 0xFE ? 3 : 4;
                if (!take(channels))
                    return std::nullopt;
                std::copy_n(in + at - channels, channels, pixel.begin());
            } else if (op < 0x40) {
                pixel = seen[op];
            } else if (op < 0x80) {
                // Two bits a channel, less 2, give a change from -2 to 1. The sum wraps within the
                // byte, so 0 less 1 is 255.
                pixel[0] += ((op >> 4) & 3) - 2;
                pixel[1] += ((op >> 2) & 3) - 2;
                pixel[2] += (op & 3) - 2;
            } else if (op < 0xC0) {
                if (!take(1))
                    return std::nullopt;
                // Green changes by -32 to 31, and red and blue by that plus -8 to 7. For 0xA5 and
                // 0x9A green gets 5, red 5 - 8 + 9 = 6 and blue 5 - 8 + 10 = 7.
                const int green = (op & 0x3F) - 32, more = in[at - 1];
                pixel[0] += green - 8 + (more >> 4);
                pixel[1] += green;
                pixel[2] += green - 8 + (more & 0x0F);
            } else {
                // This pixel is the first of the run, so 0xC5 means six in all: this one and five
                // more.
                run = op & 0x3F;
            }
            // Every operation files its pixel here, a run too. The opaque black at the start thus
            // lands in slot 2805 % 64 = 53 when a picture begins with a run.
            seen[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
        }
        std::ranges::copy(pixel, out);
    }
    // What doesn't end where its pixels do is broken.
    if (at != end || bytes.substr(end) != std::string_view("\0\0\0\0\0\0\0\1", EndSize))
        return std::nullopt;
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The surface only borrows the pixels and is gone before the bitmap can be. SDL asks for a
    // pointer that isn't const, though saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!surface || !stream)
        throw std::runtime_error(fmt::format("Can't make a PNG: {}", SDL_GetError()));
    // A stream that appends what it is given to the string. It can't seek, read or tell its size,
    // so the picture has to be written from front to back.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Fewer than count would tell the writer that it failed.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 hands the stream over: SDL_image closes it, which calls the close function above and
    // frees it.
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0)
        throw std::runtime_error(fmt::format("Can't make a PNG: {}", SDL_GetError()));
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), SDL_GetError()));
}

}
