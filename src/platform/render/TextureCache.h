#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

#include <map>

namespace Platform {

// The graphics driver's copies of the textures that have been drawn lately. Needs the GL context.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Binds the texture to the active unit, loading or refreshing it first. False when there is nothing to draw;
    // a broken file is logged once.
    bool Bind(Texture& texture, bool repeat);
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

    static void Upload(Texture& texture, Copy& copy);

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
    size_t _freedBytes = 0;
};

}
