#pragma once

#include "platform/core/Math.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// How readily a line may end after word[at], besides at a space. A path ("…/kept/…") breaks after a slash within it,
// any other word after a hyphen within it. Only where a line holds no such place: a segment of a path that is longer
// than a line breaks after a hyphen within it, else anywhere; any other word anywhere. No line starts with a slash or
// a hyphen but where the word does, and no character is parted, in UTF-8 bytes either. After a word's last character
// comes a space, a line break or the text's end, so there it is never.
enum class BreakKind {
    Freely,
    WithinASegment,
    // A path is read as it is, so the text keeps its size.
    WithinAPath,
    // A text shrinks rather than do this.
    WithinAWord,
    Never,
};

template <class Char> BreakKind BreakAfter(std::basic_string_view<Char> word, size_t at) {
    const auto continues = [](Char code) {
        return sizeof(Char) == 1 && (static_cast<unsigned char>(code) & 0xC0) == 0x80;
    };
    if (at + 1 >= word.size() || continues(word[at + 1]))
        return BreakKind::Never;
    const Char code = word[at], next = word[at + 1];
    const bool isPath = word.find(Char('/')) != word.npos;
    if (isPath && code == Char('/'))
        return at > 0 && next != Char('/') ? BreakKind::Freely : BreakKind::Never;
    if (!isPath && code == Char('-') && at > 0)
        return BreakKind::Freely;
    // No line starts with a slash or a hyphen, but at the start of a word.
    if (next == Char('/') || next == Char('-'))
        return BreakKind::Never;
    if (!isPath)
        return BreakKind::WithinAWord;
    return code == Char('-') && at > 0 && word[at - 1] != Char('/') ? BreakKind::WithinASegment
                                                                    : BreakKind::WithinAPath;
}

// The segment of a path around word[at], with the slash that ends it; the whole of any other word. A segment longer
// than a line, which has to be broken anyway, begins on the line before where that line has room up to a hyphen of it.
template <class Char> std::pair<size_t, size_t> SegmentAround(std::basic_string_view<Char> word, size_t at) {
    const size_t slash = at == 0 ? word.npos : word.rfind(Char('/'), at - 1);
    return {slash == word.npos ? 0 : slash + 1, std::min(word.find(Char('/'), at), word.size() - 1) + 1};
}

// A text as characters with their widths, ready to be broken into lines. Lengths are in ems.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        float advance = 0;
        std::optional<Color> color;
        // An index into `links`, or -1.
        int link = -1;
    };
    // A run of characters, without the spaces or the line break that end it.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        // Whether a word was too long for a line.
        bool splitsWord = false;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, bool readTags);

    // Always at least one line.
    Lines Break(float maxWidth) const;

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}
