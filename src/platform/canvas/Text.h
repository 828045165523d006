#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextLayout.h"

namespace Platform {

// Words in its node's rectangle, in dark ink unless coloured. Along a side of no length the text has all the room it
// wants. Fingers pass through it, unless its node handles them.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);
    Text();

    std::string text;
    // The height of an em, in canvas units.
    float size = 48;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    // A text that doesn't fit shrinks to this share of its size; and once more by as much rather than split a word.
    float minScale = 0.5f;
    float lineSpacing = 1;
    // A line around the letters, this many canvas units thick at the full size.
    float outline = 0;
    Color outlineColor;
    // Whether <color=#RRGGBB>…</color> and <link="id">…</link> are tags. Links are underlined.
    bool richText = true;
    // Blinks after the last character.
    bool showCaret = false;

    // The width without wrapping, and the height when wrapped to the node's width, both at the full size.
    Vec2 PreferredSize() const override;
    // The size after shrinking.
    float DrawnSize() const;
    // The height of the lines after shrinking, in canvas units: more than the node's where it can't shrink enough.
    float DrawnHeight() const;
    // The lines as they are drawn, without tags.
    std::vector<std::string> DrawnLines() const;
    // The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Draw(DrawList& list, const CanvasStyle& style) override;

private:
    // All that the lines depend on, the text aside.
    struct Room {
        Vec2 extent{-1};
        float size = 0;
        float minScale = 0;
        float lineSpacing = 0;
        bool wrap = false;

        bool operator==(const Room&) const = default;
    };
    // Made when first needed, so that a text that nobody looks at costs nothing.
    struct Fitted {
        std::string text;
        bool richText = true;
        Room room;
        TextLayout layout;
        Vec2 preferredSize{0};
        float size = 0;
        TextLayout::Lines lines;
    };

    const Fitted& Fit() const;
    float HeightInEms(size_t lineCount) const;
    // The start of a line's baseline, in the node's space.
    Vec2 LineStart(size_t line) const;
    // Calls `visit(character, pen)` for each character that is drawn.
    template <class Visitor> void ForEachCharacter(Visitor visit) const;

    mutable Fitted _fitted;
};

}
