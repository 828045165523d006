/*
 * Holds pixels in memory, or decodes them from the file at each Read. Replace and Write record the
 * changed rows, end exclusive, for TextureCache to send and reset.
 */
#include "platform/render/Texture.h"

#include "platform/data/Shipped.h"

#include <cstring>
#include <stdexcept>

namespace Platform {

void Texture::Replace(Bitmap pixels) {
    _pixels = std::move(pixels);
    // Otherwise Read would still return the file's picture.
    _file.clear();
    _changedBegin = 0;
    _changedEnd = _pixels.height;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    if (x < 0 || y < 0 || x + patch.width > Width() || y + patch.height > Height())
        throw std::out_of_range("The patch lies outside the texture");
    if (patch.rgba.empty())
        return;
    for (int row = 0; row < patch.height; ++row)
        std::memcpy(_pixels.At(x, y + row), patch.At(0, row), patch.width * 4);
    // An end of 0 means that nothing is pending, so the old begin is ignored: a first patch on
    // rows 5 to 7 gives 5 and 8, not 0 and 8.
    _changedBegin = _changedEnd > 0 ? std::min(_changedBegin, y) : y;
    _changedEnd = std::max(_changedEnd, y + patch.height);
}

Bitmap Texture::Read() const {
    if (_file.empty())
        return _pixels;
    const std::string bytes = Shipped::Read(_file);
    auto pixels = _file.extension() == ".qoi" ? Bitmap::DecodeBaked(bytes) : Bitmap::Decode(bytes);
    if (!pixels)
        throw std::runtime_error(_file.string() + " is not a picture");
    return std::move(*pixels);
}

}
