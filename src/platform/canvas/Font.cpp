/*
 * Measures and rasterises the characters of one typeface. Read checks the file's bytes before two
 * faces are opened from them: one stays at a single large size for Advance, the other changes size
 * and outline for each glyph. GetGlyph caches what Rasterize draws, cut to its ink, and Pack lays
 * it in rows on shared texture pages. Glyphs point into those pages, so both are dropped together.
 */
#include "platform/canvas/Font.h"

#include "platform/canvas/Typeface.h"
#include "platform/core/Time.h"
#include "platform/data/Files.h"
#include "platform/data/Utf8.h"
#include "platform/data/Value.h"
#include "platform/render/Texture.h"

#include <fmt/core.h>

namespace Platform {

namespace {

// Measured at one large size, text wraps alike in every window.
constexpr int MeasuringSize = 1000;
constexpr int PageSize = 1024;
constexpr size_t PagesKept = 2;
// Many times a typeface of every European script.
constexpr size_t MostBytes = 32 << 20;

using Typeface::Face;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

ContentError Unopenable(const std::filesystem::path& file, const char* package, const std::string& problem,
                        FaultKind kind) {
    ContentError fault(file.string(), 0, fmt::format("{}; it comes with the package {}", problem, package), kind);
    fault.package = package;
    return fault;
}

Face OpenAtMeasuringSize(const std::string& bytes) {
    Face face = Typeface::Open(bytes, MeasuringSize);
    if (!face)
        throw std::runtime_error(std::string("Can't open the typeface: ") + TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

uint8_t AlphaAt(const SDL_Surface& surface, glm::ivec2 at) {
    // The pitch is in bytes and a pixel takes four; the alpha is its top byte.
    return static_cast<const uint32_t*>(surface.pixels)[at.y * surface.pitch / 4 + at.x] >> 24;
}

}

struct Font::Faces {
    explicit Faces(const std::filesystem::path& file) : bytes(Read(file)) {}

    // The order of the members matters: the library and the bytes exist before the faces opened
    // from them, and outlive them.
    Typeface::Library library;
    std::string bytes;
    Face measuring = OpenAtMeasuringSize(bytes);
    Face drawing = OpenAtMeasuringSize(bytes);
};

Font::Font() : _faces(std::make_unique<Faces>(File)) {
    _ascent = static_cast<float>(TTF_FontAscent(_faces->measuring.get())) / MeasuringSize;
    _lineHeight = static_cast<float>(TTF_FontHeight(_faces->measuring.get())) / MeasuringSize;
}

Font::~Font() = default;

std::string Font::Read(const std::filesystem::path& file, const char* package) {
    std::optional<std::string> bytes;
    try {
        bytes = Files::ReadStored(file, MostBytes);
    } catch (const std::system_error& problem) {
        const std::error_code code = problem.code();
        if (code == std::errc::file_too_large)
            throw Unopenable(file, package, fmt::format("it holds more than {} bytes", MostBytes), FaultKind::TooLarge);
        const bool noFile = code == std::errc::is_a_directory || code == std::errc::invalid_argument;
        throw Unopenable(file, package,
                         fmt::format("it can't be read: {}", noFile ? "it is not a file" : code.message()),
                         FaultKind::Unreadable);
    }
    if (!bytes)
        throw Unopenable(file, package, "it is missing", FaultKind::Absent);
    if (bytes->empty())
        throw Unopenable(file, package, "it is empty", FaultKind::CutShort);
    // Read is static and may run without a Font, so it brings up the library itself for a trial
    // opening.
    const Typeface::Library library;
    if (!Typeface::Open(*bytes, MeasuringSize))
        throw Unopenable(file, package, fmt::format("it holds no typeface: {}", TTF_GetError()), FaultKind::Damaged);
    return std::move(*bytes);
}

// Between bars, so that ink that overhangs its character doesn't count.
int Font::Width(std::u32string_view characters) const {
    int width = 0;
    TTF_SizeUTF8(_faces->measuring.get(), ("|" + Utf8::Encode(characters) + "|").c_str(), &width, nullptr);
    return width;
}

float Font::Advance(char32_t character, char32_t next) {
    // These would be measured as one joined letter.
    if (character == 'f' && (next == 'f' || next == 'i' || next == 'l'))
        next = 0;
    // The character fills the upper 32 bits of the key and the next one the lower, so AV and VA
    // stay apart.
    const auto [known, isNew] = _advances.try_emplace(uint64_t{character} << 32 | next);
    if (isNew) {
        const std::u32string rest(next ? 1 : 0, next);
        // The difference leaves the character's own advance, kerning towards the next one
        // included. If |AV| took 1500 pixels and |V| 900, A would advance by 0.6 em.
        known->second = static_cast<float>(Width(character + rest) - Width(rest)) / MeasuringSize;
    }
    return known->second;
}

// Glyphs land between pixels. Shrinking them by 1.4 to 2 keeps that from blurring, and a few sizes serve all.
int Font::RasterSizeFor(float drawnPixels) {
    for (const int size : {16, 23, 32, 45, 64, 90, 128})
        if (size >= drawnPixels * 1.4f)
            return size;
    return 180;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int rasterSize, int outline) {
    // True only for the first glyph asked for in a frame, so glyphs got earlier in the same frame
    // stay good however many pages it fills. The cache must go with the pages, to which its glyphs
    // hold bare pointers.
    if (std::exchange(_lastUsedFrame, Time::Frame()) != Time::Frame() && _pages.size() > PagesKept) {
        _glyphs.clear();
        _pages.clear();
    }
    const auto [known, isNew] = _glyphs.try_emplace({character, rasterSize, outline});
    // A character without ink is kept too, as an empty glyph, and isn't rasterised again.
    if (isNew)
        known->second = Rasterize(character, rasterSize, outline);
    return known->second;
}

Font::Glyph Font::Rasterize(char32_t character, int rasterSize, int outline) {
    TTF_Font* face = _faces->drawing.get();
    // The metrics are taken without the outline, which is added to the pen afterwards.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, rasterSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen stands in the surface, from its top left. A left edge at -3 and an outline of
    // 2 put it at x = 5.
    const glm::ivec2 pen = glm::ivec2(-std::min(left, 0), std::max(top, TTF_FontAscent(face))) + outline;
    TTF_SetFontOutline(face, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // Reversed bounds, which the first inked pixel sets right; without ink, `last` stays at -1.
    glm::ivec2 first(surface->w, surface->h), last(-1);
    for (glm::ivec2 at(0); at.y < surface->h; ++at.y) {
        for (at.x = 0; at.x < surface->w; ++at.x) {
            if (AlphaAt(*surface, at) > 0) {
                first = glm::min(first, at);
                last = glm::max(last, at);
            }
        }
    }
    if (last.x < 0)
        return {};

    // With a clear pixel all around, for smooth edges.
    Bitmap ink(last.x - first.x + 3, last.y - first.y + 3);
    for (glm::ivec2 at = first; at.y <= last.y; ++at.y) {
        for (at.x = first.x; at.x <= last.x; ++at.x) {
            uint8_t* pixel = ink.At(at.x - first.x + 1, at.y - first.y + 1);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = AlphaAt(*surface, at);
        }
    }
    const float em = static_cast<float>(rasterSize);
    // The surface counts rows downwards and the rect upwards. With the pen at row 32 and the last
    // ink in row 31, the bottom is 32 - 31 - 2 = -1: the clear row lies just under the baseline.
    Glyph glyph{.rect = {Vec2(first.x - 1 - pen.x, pen.y - last.y - 2) / em, Vec2(ink.width, ink.height) / em}};
    Pack(ink, glyph);
    return glyph;
}

void Font::Pack(const Bitmap& ink, Glyph& glyph) {
    // The next row starts below the tallest glyph of this one.
    if (_nextPlace.x + ink.width > PageSize)
        _nextPlace = {0, _nextPlace.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _nextPlace.y + ink.height > PageSize) {
        _pages.push_back(std::make_shared<Texture>(Bitmap(PageSize, PageSize)));
        _nextPlace = {0, 0};
        _rowHeight = 0;
    }
    glyph.texture = _pages.back().get();
    glyph.texture->Write(_nextPlace.x, _nextPlace.y, ink);
    const float page = PageSize;
    // Places count from the top of the page and v from its bottom: a glyph 40 high in the first
    // row starts at (1024 - 40) / 1024.
    glyph.uv = {Vec2(_nextPlace.x, PageSize - _nextPlace.y - ink.height) / page, Vec2(ink.width, ink.height) / page};
    _nextPlace.x += ink.width;
    _rowHeight = std::max(_rowHeight, ink.height);
}

}
