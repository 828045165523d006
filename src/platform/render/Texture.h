#pragma once

#include "platform/events/Callback.h"
#include "platform/render/Bitmap.h"

#include <memory>

namespace Platform {

// Pixels to draw with; always held by shared_ptr. They reach the graphics driver when first drawn and leave it when
// they have not been drawn for a while, so making and changing a texture needs no GL context.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // One that can be changed: a glyph atlas, a video frame.
    explicit Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}
    // One that is read from a file whenever it is needed: a PNG or JPEG, or a QOI file that the build baked.
    explicit Texture(std::filesystem::path file) : _file(std::move(file)) {}

    // Zero for a texture that lies in a file.
    int Width() const { return _pixels.width; }
    int Height() const { return _pixels.height; }
    // Replaces all pixels; the size may change.
    void Replace(Bitmap pixels);
    // Overwrites a part, whose top left corner is x from the left and y from the top. Throws if it doesn't fit.
    void Write(int x, int y, const Bitmap& patch);
    // A copy of the pixels. Throws when the file is missing or broken.
    Bitmap Read() const;

    // A promise that no pixel is transparent, which saves blending.
    bool opaque = false;
    // Worth it for what is drawn much smaller than it is. Set it before the first drawing.
    bool mipmaps = false;
    // Called each time it is about to be drawn, for pixels that are only worth making when they are seen.
    Action beforeDraw;

private:
    friend class TextureCache;

    Bitmap _pixels;
    std::filesystem::path _file;
    // The rows changed since the driver last got them.
    int _changedBegin = 0;
    int _changedEnd = 0;
};

}
