#include "platform/render/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <GLES3/gl3.h>
#include <SDL_surface.h>
#include <algorithm>
#include <atomic>
#include <malloc.h>
#include <thread>

namespace Platform {

namespace {

// Long enough to keep the frames of a blink loaded; when memory is short, only what is in view stays.
constexpr double KeepSeconds = 10;
constexpr double KeepSecondsWhenFull = 0.5;
constexpr size_t FullBytes = 32 << 20;
constexpr size_t TrimAfterBytes = 2 << 20;

void Premultiply(const uint8_t* from, uint8_t* to, int width, int rows) {
    // SDL knows only this format, but all that matters is that alpha is the fourth byte.
    constexpr auto Format = SDL_PIXELFORMAT_ARGB8888;
    SDL_PremultiplyAlpha(width, rows, Format, from, width * 4, Format, to, width * 4);
}

Bitmap Halved(Bitmap& pixels) {
    Bitmap half(std::max(pixels.width / 2, 1), std::max(pixels.height / 2, 1));
    const auto wrap = [](Bitmap& bitmap) {
        return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
            SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
    };
    SDL_SoftStretchLinear(wrap(pixels).get(), nullptr, wrap(half).get(), nullptr);
    return half;
}

// Returns the bytes sent.
// Into the bound texture, which has no storage yet. Storage made once for every level is several times quicker for a
// software driver than levels defined one by one.
size_t Send(const std::vector<Bitmap>& levels) {
    const auto count = static_cast<int>(levels.size());
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels.front().width, levels.front().height);
    size_t bytes = 0;
    for (int level = 0; level < count; ++level) {
        const Bitmap& pixels = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
        bytes += pixels.rgba.size();
    }
    return bytes;
}

void SetWrap(bool repeat) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}

TextureCache::TextureCache() {
    // Pictures are decoded on several threads, and a thread's large buffers would otherwise stay in a heap of its
    // own, for it alone to reuse.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
}

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : _copies)
        glDeleteTextures(1, &copy.name);
}

bool TextureCache::Bind(Texture& texture, bool repeat) {
    const auto [place, isNew] = _copies.try_emplace(texture.shared_from_this());
    Copy& copy = place->second;
    if (isNew)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew || texture._changedEnd > 0)
        Log::Guard([&] { Upload(texture, copy); });
    if (std::exchange(copy.repeat, repeat) != repeat || isNew)
        SetWrap(repeat);
    copy.lastDrawn = Time::RealNow();
    return copy.bytes > 0;
}

void TextureCache::Prepare(std::span<Texture* const> textures) {
    _decoded.clear();
    std::vector<Texture*> missing;
    for (Texture* texture : textures)
        if (texture && !_copies.contains(texture->weak_from_this()) &&
            std::ranges::find(missing, texture) == missing.end())
            missing.push_back(texture);
    std::vector<Decoded> decoded(missing.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t at; (at = next++) < missing.size();)
            decoded[at] = Decode(*missing[at]);
    };
    // Nothing here touches the driver or the log, and nobody changes the textures while the frame is drawn.
    const size_t helpers = std::min<size_t>(missing.size(), std::max(std::thread::hardware_concurrency(), 1u)) - 1;
    {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < std::min<size_t>(helpers, 7); ++i)
            threads.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < missing.size(); ++i)
        _decoded.emplace(missing[i], std::move(decoded[i]));
}

TextureCache::Decoded TextureCache::Decode(const Texture& texture) {
    Decoded decoded;
    try {
        Bitmap pixels = texture.Read();
        if (!texture.opaque)
            Premultiply(pixels.rgba.data(), pixels.rgba.data(), pixels.width, pixels.height);
        // Made here, since a software driver takes several milliseconds a texture for that.
        while (texture.mipmaps && pixels.width * pixels.height > 1) {
            Bitmap half = Halved(pixels);
            decoded.levels.push_back(std::exchange(pixels, std::move(half)));
        }
        decoded.levels.push_back(std::move(pixels));
    } catch (...) {
        decoded.error = std::current_exception();
    }
    return decoded;
}

void TextureCache::Upload(Texture& texture, Copy& copy) {
    const int begin = std::exchange(texture._changedBegin, 0);
    const int end = std::exchange(texture._changedEnd, 0);
    if (copy.bytes > 0 && !texture.mipmaps && copy.width == texture.Width() && copy.height == texture.Height()) {
        const uint8_t* rows = texture._pixels.At(0, begin);
        Bitmap premultiplied;
        if (!texture.opaque) {
            premultiplied = Bitmap(copy.width, end - begin);
            Premultiply(rows, premultiplied.rgba.data(), copy.width, end - begin);
            rows = premultiplied.rgba.data();
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, copy.width, end - begin, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    } else {
        auto prepared = _decoded.extract(&texture);
        const Decoded decoded = prepared ? std::move(prepared.mapped()) : Decode(texture);
        if (decoded.error)
            std::rethrow_exception(decoded.error);
        // Storage can't change its size, so pixels that did come in a name of their own.
        if (copy.bytes > 0) {
            glDeleteTextures(1, &copy.name);
            glGenTextures(1, &copy.name);
            glBindTexture(GL_TEXTURE_2D, copy.name);
            SetWrap(copy.repeat);
            copy.bytes = 0;
        }
        copy.width = decoded.levels.front().width;
        copy.height = decoded.levels.front().height;
        // Blending two mipmaps would double the work of a software driver.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        copy.bytes = Send(decoded.levels);
    }
}

void TextureCache::ReleaseUnused() {
    Graphics::Statistics held;
    Count(held);
    const double oldest = Time::RealNow() - (held.textureBytes > FullBytes ? KeepSecondsWhenFull : KeepSeconds);
    std::erase_if(_copies, [&](const auto& entry) {
        const auto& [texture, copy] = entry;
        const bool unused = texture.expired() || copy.lastDrawn < oldest;
        if (unused) {
            glDeleteTextures(1, &copy.name);
            _freedBytes += copy.bytes;
        }
        return unused;
    });
    // A software driver keeps its textures on our heap, where the holes that they leave would stay resident.
    if (_freedBytes > TrimAfterBytes) {
        _freedBytes = 0;
        malloc_trim(0);
    }
}

void TextureCache::Count(Graphics::Statistics& statistics) const {
    statistics.textures += static_cast<int>(_copies.size());
    for (const auto& [texture, copy] : _copies)
        statistics.textureBytes += copy.bytes;
}

}
