#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

#include <exception>
#include <map>
#include <span>
#include <vector>

namespace Platform {

// The graphics driver's copies of the textures that have been drawn lately. Needs the GL context.
class TextureCache {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Binds the texture to the active unit, loading or refreshing it first. False when there is nothing to draw;
    // a broken file is logged once.
    bool Bind(Texture& texture, bool repeat);
    // Decodes the textures that the driver hasn't got yet side by side, so that a window that shows many pictures
    // for the first time costs about as long as its largest. Bind then only sends them; the next call to Prepare
    // forgets what was not bound.
    void Prepare(std::span<Texture* const> textures);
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

    static Decoded Decode(const Texture& texture);
    void Upload(Texture& texture, Copy& copy);

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
    std::map<const Texture*, Decoded> _decoded;
    size_t _freedBytes = 0;
};

}
