/*
 * Breaks a text into lines that suit its node's rectangle, shrinking it where needed, and draws
 * the glyphs, outline, link underlines and caret. Fit does the layout and keeps it in _fitted,
 * redoing only what a changed text or rectangle calls for. LineStart and ForEachCharacter read
 * _fitted as it stands, so whoever calls them has to call Fit first, as Draw and LinkAt do. Layout
 * is in ems with y upwards, and is multiplied by the fitted size to give canvas units.
 */
#include "platform/canvas/Text.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Font.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/data/Utf8.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace Platform {

namespace {

constexpr Color Ink{0x4A / 255.0f, 0x2C / 255.0f, 0x17 / 255.0f};
// At the typeface's own spacing, accents touch the line above.
constexpr float Leading = 1.12f;
// Half the size is reached in 17 tries.
constexpr float ShrinkStep = 0.96f;
// Keeps a text from wrapping in a rectangle of just its preferred width.
constexpr float Slack = 0.1f;
// In ems.
constexpr float ThickestOutline = 0.3f;
// In ems from the pen: it reaches from 0.12 below the baseline to 0.86 above it.
constexpr Rect Caret{{0.04f, -0.12f}, {0.07f, 0.98f}};

// Carries a vertical step of one unit to the screen and measures it, so scale and warp are
// included. Without a camera, world units count as pixels.
float PixelsPerUnit(const DrawList& list, const Mat4& toWorld) {
    const auto onScreen = [&](Vec2 local) {
        const Vec3 world = toWorld * Vec4(local, 0, 1);
        return Vec2(list.GetCamera() ? list.GetCamera()->WorldToScreenPoint(world) : world);
    };
    return glm::distance(onScreen({0, 0}), onScreen({0, 1}));
}

}

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("size", &Text::size);
    fields.Add("alignment", &Text::alignment);
    fields.Add("wrap", &Text::wrap);
    fields.Add("minScale", &Text::minScale);
    fields.Add("lineSpacing", &Text::lineSpacing);
    fields.Add("outline", &Text::outline);
    fields.Add("outlineColor", &Text::outlineColor);
    fields.Add("richText", &Text::richText);
}

Text::Text() {
    color = outlineColor = Ink;
    raycastTarget = false;
}

// Needs at least one line, since lineCount - 1 would wrap around at zero. With a lineSpacing of 1,
// three lines take 1 + 2 * 1.12 = 3.24 line heights.
float Text::HeightInEms(size_t lineCount) const {
    return Global<Font>().LineHeight() * (1 + (lineCount - 1) * lineSpacing * Leading);
}

const Text::Fitted& Text::Fit() const {
    const Room room{GetNode().GetRect().size, std::max(size, 1.0f), minScale, lineSpacing, wrap};
    const bool isNewText = _fitted.text != text || _fitted.richText != richText;
    // This also resets the room to its default, whose size of 0 no real room has, so the lines are
    // made anew below.
    if (isNewText)
        _fitted = {text, richText, {}, TextLayout(text, richText)};
    if (std::exchange(_fitted.room, room) == room)
        return _fitted;

    const Vec2 extent(room.extent.x > 0 ? room.extent.x + Slack : INFINITY,
                      room.extent.y > 0 ? room.extent.y + Slack : INFINITY);
    // Leaves its size and lines in _fitted even when they don't fit, so the last try is what gets
    // drawn.
    const auto tryOut = [&](float tried) {
        _fitted.size = tried;
        _fitted.lines = _fitted.layout.Break(wrap ? extent.x / tried : INFINITY);
        // The blank above and below the letters may stick out.
        const float height = HeightInEms(_fitted.lines.lines.size()) - HeightInEms(1) + 1;
        return !_fitted.lines.splitsWord && _fitted.lines.width * tried <= extent.x && height * tried <= extent.y;
    };
    bool fits = tryOut(room.size);
    // Has to come before the shrinking, while _fitted.lines still holds the lines at full size.
    _fitted.preferredSize =
        Vec2(_fitted.layout.Break(INFINITY).width, HeightInEms(_fitted.lines.lines.size())) * room.size;
    // Asked anew for each try, because the limit depends on whether that try split a word: a size
    // of 48 with a minScale of 0.5 stops at 24, or at 12 while a word is split.
    const auto smallest = [&] {
        return std::max(room.size * minScale * (_fitted.lines.splitsWord ? minScale : 1), 1.0f);
    };
    while (!fits && _fitted.size > smallest())
        fits = tryOut(std::max(_fitted.size * ShrinkStep, smallest()));
    return _fitted;
}

Vec2 Text::PreferredSize() const {
    return Fit().preferredSize;
}

float Text::DrawnSize() const {
    return Fit().size;
}

float Text::DrawnHeight() const {
    return HeightInEms(Fit().lines.lines.size()) * _fitted.size;
}

std::vector<std::string> Text::DrawnLines() const {
    std::vector<std::string> drawn;
    for (const TextLayout::Line& line : Fit().lines.lines) {
        std::u32string codes;
        for (size_t i = line.begin; i < line.end; ++i)
            codes += _fitted.layout.characters[i].code;
        drawn.push_back(Utf8::Encode(codes));
    }
    return drawn;
}

Vec2 Text::LineStart(size_t line) const {
    const Rect& rect = GetNode().GetRect();
    const auto& lines = _fitted.lines.lines;
    // Negative where the text is larger than the rectangle, so it sticks out by the alignment's
    // share.
    const Vec2 spare = rect.size - Vec2(lines[line].width, HeightInEms(lines.size())) * _fitted.size;
    const Vec2 inset = spare * FromTopLeft(alignment);
    const float drop = Global<Font>().Ascent() + HeightInEms(line + 1) - HeightInEms(1);
    return {rect.min.x + inset.x, rect.Max().y - inset.y - drop * _fitted.size};
}

template <class Visitor> void Text::ForEachCharacter(Visitor visit) const {
    const auto& lines = _fitted.lines.lines;
    for (size_t line = 0; line < lines.size(); ++line) {
        Vec2 pen = LineStart(line);
        for (size_t i = lines[line].begin; i < lines[line].end; ++i) {
            visit(_fitted.layout.characters[i], pen);
            pen.x += _fitted.layout.characters[i].advance * _fitted.size;
        }
    }
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const float em = Fit().size;
    const Vec2 point = Canvas::ScreenToLocal(GetNode(), screenPoint);
    const float height = HeightInEms(2) - HeightInEms(1);
    std::optional<std::string> found;
    ForEachCharacter([&](const TextLayout::Character& character, Vec2 pen) {
        // As tall as the step from line to line, so that the boxes of neighbouring lines meet
        // without a gap.
        const Rect box{{0, Global<Font>().Ascent() - height}, {character.advance, height}};
        if (character.link >= 0 && box.Contains((point - pen) / em))
            found = _fitted.layout.links[character.link];
    });
    return found;
}

void Text::Draw(DrawList& list, const CanvasStyle& style) {
    if (color.a <= 0 || (text.empty() && !showCaret))
        return;
    const float em = Fit().size;
    const Mat4 toWorld = style.warp * GetNode().LocalToWorld();
    const int rasterSize = Font::RasterSizeFor(em * PixelsPerUnit(list, toWorld));
    const Material* const shading = MaterialFor(style);
    const auto add = [&](const Font::Glyph& shape, Vec2 pen, Color ink) {
        list.AddRect({shape.texture, ink, shading}, toWorld, {pen + shape.rect.min * em, shape.rect.size * em},
                     shape.uv);
    };
    const auto addGlyph = [&](char32_t code, int stroke, Vec2 pen, Color ink) {
        if (const Font::Glyph& glyph = Global<Font>().GetGlyph(code, rasterSize, stroke); glyph.texture)
            add(glyph, pen, ink);
    };

    // All outlines come before the letters, so that none covers a neighbouring letter.
    if (outline > 0) {
        // In raster pixels: an outline of 4 on a size of 48 rastered at 96 gives 8. Dividing by
        // the full size makes the outline shrink with the letters.
        const int stroke = std::max(1, static_cast<int>(std::min(outline / size, ThickestOutline) * rasterSize + 0.5f));
        ForEachCharacter([&](const TextLayout::Character& character, Vec2 pen) {
            addGlyph(character.code, stroke, pen, outlineColor * Color().WithAlpha(color.a));
        });
    }
    const auto inkOf = [this](const TextLayout::Character& character) {
        return character.color ? *character.color * Color().WithAlpha(color.a) : color;
    };
    ForEachCharacter([&](const auto& character, Vec2 pen) { addGlyph(character.code, 0, pen, inkOf(character)); });
    ForEachCharacter([&](const TextLayout::Character& character, Vec2 pen) {
        if (character.link >= 0)
            add({.rect = {{0, -0.2f}, {character.advance, 0.07f}}}, pen, inkOf(character));
    });

    if (showCaret && std::fmod(Time::RealNow(), 1) < 0.6) {
        const auto& lines = _fitted.lines.lines;
        Vec2 pen = LineStart(lines.size() - 1);
        // Runs on to the text's end, past the line's own, so that trailing spaces move the caret
        // too.
        for (size_t i = lines.back().begin; i < _fitted.layout.characters.size(); ++i)
            pen.x += _fitted.layout.characters[i].advance * em;
        add({.rect = Caret}, pen, color);
    }
}

}
