#include "platform/render/Bitmap.h"

#include <SDL_image.h>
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
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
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
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return std::nullopt;
    Surface surface(IMG_isQOI(stream) ? IMG_LoadQOI_RW(stream) : nullptr, SDL_FreeSurface);
    SDL_RWclose(stream);
    return FromSurface(std::move(surface));
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!surface || !stream)
        throw std::runtime_error(fmt::format("Can't make a PNG: {}", SDL_GetError()));
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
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
