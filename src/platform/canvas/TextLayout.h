#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// A text as characters with their widths, ready to be broken into lines: the one rule for where a line ends, for the
// canvas's texts and the fault window's alike. Lengths are in ems, or in whatever the measure counts.
class TextLayout {
public:
    // How far the pen moves from one character to the next, which is 0 at the end of the text.
    using Measure = std::function<float(char32_t character, char32_t next)>;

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
    // Measured by the game's typeface.
    TextLayout(std::string_view text, bool readTags);
    TextLayout(std::string_view text, bool readTags, const Measure& advance);

    // At a space or a line break; a path ("…/kept/…") also after a slash within it, any other word after a hyphen
    // within it. Only where a line holds no such place: a segment of a path that is longer than a line breaks after a
    // hyphen within it, else anywhere, and begins on the line before where that line has room up to a hyphen of it;
    // any other word breaks anywhere. No line starts with a slash or a hyphen but where the word does, and no
    // character is parted. Always at least one line.
    Lines Break(float maxWidth) const;

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}
