#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

#include <condition_variable>
#include <exception>
#include <list>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace Platform {

// The graphics driver's copies of the textures that have been drawn lately. Needs the GL context.
//
// Pictures that lie in files are decoded on threads of the cache's own. A frame waits for those that it shows, all
// decoded side by side, so that a window that shows many pictures for the first time costs about as long as its
// largest. Those that are out of sight, like the next page of a book, come in the background a few at a time.
class TextureCache {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Decodes the textures among `shown` that the driver hasn't got yet, and starts decoding those among `hidden`.
    void Prepare(std::span<Texture* const> shown, std::span<Texture* const> hidden);
    // Binds the texture to the active unit, loading or refreshing it first. False when there is nothing to draw; a
    // broken file is logged once.
    bool Bind(Texture& texture, bool repeat);
    // Keeps a texture that is out of sight as if it had been drawn, and sends it once it has been decoded, while the
    // frame has room for that.
    void Keep(Texture& texture, bool repeat);
    // Whether the driver has the texture, so that binding it would draw.
    bool IsLoaded(const Texture& texture) const;
    // Frees the copies of textures that are gone or have not been drawn for a while.
    void ReleaseUnused();
    void Count(Graphics::Statistics& statistics) const;

private:
    struct Copy {
        unsigned name = 0;
        int width = 0;
        int height = 0;
        bool repeat = false;
        size_t bytes = 0;
        double lastDrawn = 0;
    };
    // The premultiplied pixels and their mipmaps, or why there are none.
    struct Decoded {
        std::vector<Bitmap> levels;
        std::exception_ptr error;
    };
    struct Job;
    using Queue = std::list<std::shared_ptr<Job>>;
    // A picture to decode. The cache holds it until it has been sent, or is no longer asked for.
    struct Job {
        std::shared_ptr<Texture> texture;
        double lastAsked = 0;
        // The rest is guarded by _mutex.
        bool shown = false;
        bool taken = false;
        bool done = false;
        Queue::iterator place;
        Decoded decoded;
    };

    static Decoded Decode(const Texture& texture);
    Job* Ask(Texture* texture, bool shown, double now);
    // With _mutex held, which it lets go while decoding.
    void Run(std::unique_lock<std::mutex>& lock, Queue::iterator entry);
    bool Send(Texture& texture, bool repeat, bool hidden);
    void Upload(Texture& texture, Copy& copy, Decoded* decoded);

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
    // Only the main thread touches the map itself.
    std::map<const Texture*, std::shared_ptr<Job>> _jobs;
    size_t _freedBytes = 0;
    // Of hidden pictures, in the frame being drawn.
    size_t _sentBytes = 0;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    // Those that are shown come first.
    Queue _queue;
    // Last, so that they have stopped before anything that they use goes.
    std::vector<std::jthread> _workers;
};

}
