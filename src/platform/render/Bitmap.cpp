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

}

Bitmap::Bitmap(int width, int height) : width(width), height(height), rgba(static_cast<size_t>(width) * height * 4) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    Surface surface(DecodeSurface(bytes), SDL_FreeSurface);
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

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), SDL_GetError()));
}

}
