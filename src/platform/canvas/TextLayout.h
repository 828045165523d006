#pragma once

#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Whether a line may end after word[at], besides at a space: a path ("…/kept/…") only after a slash within it, any
// other word after a hyphen within it. For texts of any kind of character, UTF-8 bytes too.
template <class Char> bool BreaksAfter(std::basic_string_view<Char> word, size_t at) {
    const Char code = word[at];
    if (word.find(Char('/')) != word.npos)
        return code == Char('/') && at > 0 && at + 1 < word.size();
    return code == Char('-') && at > 0;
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
