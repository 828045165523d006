#include "platform/render/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <GLES3/gl3.h>
#include <SDL_surface.h>
#include <algorithm>
#include <malloc.h>
#include <thread>

namespace Platform {

namespace {

// Long enough to keep the frames of a blink loaded; when memory is short, those drawn longest ago make room.
constexpr double KeepSeconds = 10;
constexpr double KeepSecondsWhenFull = 0.5;
constexpr size_t FullBytes = 32 << 20;
constexpr size_t TrimAfterBytes = 2 << 20;
// What a frame sends of pictures that are out of sight.
constexpr size_t HiddenBytesPerFrame = 2 << 20;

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

// Into the bound texture, which has no storage yet. Storage made once for every level is several times quicker for a
// software driver than levels defined one by one.
size_t SendLevels(const std::vector<Bitmap>& levels) {
    const auto count = static_cast<int>(levels.size());
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels.front().width, levels.front().height);
    size_t bytes = 0;
    for (int level = 0; level < count; ++level) {
        const Bitmap& pixels = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
        bytes += pixels.rgba.size();
    }
    // Returns the bytes sent.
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

TextureCache::Job* TextureCache::Ask(Texture* texture, bool shown, double now) {
    // Pixels in memory may change while a worker would read them, and cost little to send.
    if (!texture || texture->_file.empty() || _copies.contains(texture->weak_from_this()))
        return nullptr;
    std::shared_ptr<Job>& job = _jobs[texture];
    if (!job) {
        job = std::make_shared<Job>(Job{.texture = texture->shared_from_this()});
        job->place = shown ? _queue.insert(_queue.begin(), job) : _queue.insert(_queue.end(), job);
    } else if (shown && !job->shown && !job->taken) {
        _queue.splice(_queue.begin(), _queue, job->place);
    }
    job->shown |= shown;
    job->lastAsked = now;
    return job.get();
}

void TextureCache::Prepare(std::span<Texture* const> shown, std::span<Texture* const> hidden) {
    _sentBytes = 0;
    std::vector<const Job*> awaited;
    std::unique_lock lock(_mutex);
    const double now = Time::RealNow();
    for (Texture* texture : shown)
        if (const Job* job = Ask(texture, true, now))
            awaited.push_back(job);
    for (Texture* texture : hidden)
        Ask(texture, false, now);
    if (_queue.empty() && awaited.empty())
        return;
    if (_workers.empty()) {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
        for (unsigned i = 0; i < count; ++i)
            _workers.emplace_back([this](std::stop_token stop) {
                std::unique_lock lock(_mutex);
                while (_changed.wait(lock, stop, [this] { return !_queue.empty(); }))
                    Run(lock, _queue.begin());
            });
    }
    _changed.notify_all();
    // Meanwhile this thread decodes what is shown too.
    const auto allDone = [&] { return std::ranges::all_of(awaited, [](const Job* job) { return job->done; }); };
    while (!allDone()) {
        if (!_queue.empty() && _queue.front()->shown)
            Run(lock, _queue.begin());
        else
            _changed.wait(lock);
    }
}

void TextureCache::Run(std::unique_lock<std::mutex>& lock, Queue::iterator entry) {
    std::shared_ptr<Job> job = std::move(*entry);
    _queue.erase(entry);
    job->taken = true;
    lock.unlock();
    // Nothing here touches the driver, the log or anything else of the engine's.
    Decoded decoded = Decode(*job->texture);
    lock.lock();
    Job& finished = *job;
    finished.decoded = std::move(decoded);
    // The texture must go on the main thread. The cache holds a job until it is done, so this is not the last.
    job.reset();
    finished.done = true;
    _changed.notify_all();
}

bool TextureCache::Bind(Texture& texture, bool repeat) {
    return Send(texture, repeat, false);
}

void TextureCache::Keep(Texture& texture, bool repeat) {
    Send(texture, repeat, true);
}

bool TextureCache::Send(Texture& texture, bool repeat, bool hidden) {
    std::shared_ptr<Job> job;
    if (const auto found = _jobs.find(&texture); found != _jobs.end()) {
        if (const std::lock_guard lock(_mutex); !found->second->done || (hidden && _sentBytes > HiddenBytesPerFrame))
            return false;
        job = std::move(found->second);
        _jobs.erase(found);
    } else if (hidden && !_copies.contains(texture.weak_from_this())) {
        // Pixels in memory wait until they are in sight.
        return false;
    }
    const auto [place, isNew] = _copies.try_emplace(texture.shared_from_this());
    Copy& copy = place->second;
    if (isNew)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew || texture._changedEnd > 0) {
        const size_t before = copy.bytes;
        Log::Guard([&] { Upload(texture, copy, job ? &job->decoded : nullptr); });
        if (hidden)
            _sentBytes += copy.bytes - std::min(before, copy.bytes);
    }
    if (std::exchange(copy.repeat, repeat) != repeat || isNew)
        SetWrap(repeat);
    copy.lastDrawn = Time::RealNow();
    return copy.bytes > 0;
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

void TextureCache::Upload(Texture& texture, Copy& copy, Decoded* decoded) {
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
        Decoded here;
        if (!decoded)
            decoded = &(here = Decode(texture));
        if (decoded->error)
            std::rethrow_exception(decoded->error);
        // Storage can't change its size, so pixels that did come in a name of their own.
        if (copy.bytes > 0) {
            glDeleteTextures(1, &copy.name);
            glGenTextures(1, &copy.name);
            glBindTexture(GL_TEXTURE_2D, copy.name);
            SetWrap(copy.repeat);
            copy.bytes = 0;
        }
        copy.width = decoded->levels.front().width;
        copy.height = decoded->levels.front().height;
        // Blending two mipmaps would double the work of a software driver.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        copy.bytes = SendLevels(decoded->levels);
    }
}

void TextureCache::ReleaseUnused() {
    Graphics::Statistics held;
    Count(held);
    const double oldest = Time::RealNow() - (held.textureBytes > FullBytes ? KeepSecondsWhenFull : KeepSeconds);
    {
        // Pictures that were decoded, or waited to be, and are no longer asked for. One being decoded stays.
        const std::lock_guard lock(_mutex);
        std::erase_if(_jobs, [&](const auto& entry) {
            Job& job = *entry.second;
            if (job.lastAsked >= oldest || (job.taken && !job.done))
                return false;
            if (!job.taken)
                _queue.erase(job.place);
            return true;
        });
    }
    const auto release = [&](const Copy& copy) {
        glDeleteTextures(1, &copy.name);
        _freedBytes += copy.bytes;
        held.textureBytes -= copy.bytes;
    };
    const double now = Time::RealNow();
    std::erase_if(_copies, [&](const auto& entry) {
        const auto& [texture, copy] = entry;
        const bool unused = texture.expired() || copy.lastDrawn < now - KeepSeconds;
        if (unused)
            release(copy);
        return unused;
    });
    // When memory is short, those drawn longest ago go first, until it no longer is; what is in view stays.
    if (held.textureBytes > FullBytes) {
        std::vector<decltype(_copies)::iterator> old;
        for (auto entry = _copies.begin(); entry != _copies.end(); ++entry)
            if (entry->second.lastDrawn < now - KeepSecondsWhenFull)
                old.push_back(entry);
        std::ranges::sort(old, {}, [](const auto& entry) { return entry->second.lastDrawn; });
        for (const auto& entry : old) {
            if (held.textureBytes <= FullBytes)
                break;
            release(entry->second);
            _copies.erase(entry);
        }
    }
    // A software driver keeps its textures on our heap, where the holes that they leave would stay resident.
    if (_freedBytes > TrimAfterBytes) {
        _freedBytes = 0;
        malloc_trim(0);
    }
}

bool TextureCache::IsLoaded(const Texture& texture) const {
    const auto found = _copies.find(texture.weak_from_this());
    return found != _copies.end() && found->second.bytes > 0;
}

void TextureCache::Count(Graphics::Statistics& statistics) const {
    statistics.textures += static_cast<int>(_copies.size());
    for (const auto& [texture, copy] : _copies)
        statistics.textureBytes += copy.bytes;
}

}
