#pragma once

#include "platform/core/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

struct Bitmap;
class Texture;

// The game's one typeface, reached as Global<Font>(). Lengths are in ems: multiply them by the text's size.
class Font {
public:
    // The typeface, which the system provides, and the package that holds it.
    static constexpr const char* File = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    static constexpr const char* Package = "fonts-comfortaa";

    struct Glyph {
        // Null for a character without ink.
        Texture* texture = nullptr;
        // From the pen's place on the baseline.
        Rect rect;
        Rect uv;
    };

    // The engine's typeface. Throws as Read does.
    Font();
    ~Font();

    // The bytes of a typeface, read as a stored file is: only a regular file, and never past a bound, so that nothing
    // in its place makes the game wait or fills its memory. Throws a ContentError that names the file and the package
    // that holds it when it is missing, can't be read or holds no typeface.
    static std::string Read(const std::filesystem::path& file, const char* package = Package);

    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }
    // How far the pen moves from one character to the next, which is 0 at the end of the text.
    float Advance(char32_t character, char32_t next);

    // The raster size, in pixels an em, that looks crisp when drawn that large.
    static int RasterSizeFor(float drawnPixels);
    // White ink, or with `outline` (in raster pixels) a stroke along its edges. Good for the frame in which it is got.
    const Glyph& GetGlyph(char32_t character, int rasterSize, int outline);

private:
    struct Faces;

    int Width(std::u32string_view characters) const;
    Glyph Rasterize(char32_t character, int rasterSize, int outline);
    void Pack(const Bitmap& ink, Glyph& glyph);

    std::unique_ptr<Faces> _faces;
    float _ascent = 0;
    float _lineHeight = 0;
    std::unordered_map<uint64_t, float> _advances;

    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    // The last page is filled in rows.
    std::vector<std::shared_ptr<Texture>> _pages;
    glm::ivec2 _nextPlace{0};
    int _rowHeight = 0;
    int64_t _lastUsedFrame = 0;
};

}
