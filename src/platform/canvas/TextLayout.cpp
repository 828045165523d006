#include "platform/canvas/TextLayout.h"

#include "platform/canvas/Font.h"
#include "platform/core/Global.h"
#include "platform/data/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Platform {

namespace {

// The tags that are open at a place in a text.
struct OpenTags {
    std::vector<Color> colors;
    int link = -1;

    // Takes what stands between the angle brackets. False when that is no tag, and so is text.
    bool Read(std::string tag, std::vector<std::string>& links) {
        std::erase(tag, '"');
        if (const auto color = tag.starts_with("color=") ? Color::FromHex(tag.substr(6)) : std::nullopt) {
            colors.push_back(*color);
        } else if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
        } else if (tag.starts_with("link=")) {
            link = static_cast<int>(links.size());
            links.push_back(tag.substr(5));
        } else if (tag == "/link") {
            link = -1;
        } else {
            return false;
        }
        return true;
    }
};

// How readily a line may end after word[at], besides at a space. After a word's last character comes a space, a line
// break or the text's end, so there it is never.
enum class BreakKind {
    Freely,
    WithinASegment,
    // A path is read as it is, so the text keeps its size.
    WithinAPath,
    // A text shrinks rather than do this.
    WithinAWord,
    Never,
};

BreakKind BreakAfter(std::u32string_view word, size_t at) {
    if (at + 1 >= word.size())
        return BreakKind::Never;
    const char32_t code = word[at], next = word[at + 1];
    const bool isPath = word.find(U'/') != word.npos;
    if (isPath && code == U'/')
        return at > 0 && next != U'/' ? BreakKind::Freely : BreakKind::Never;
    if (!isPath && code == U'-' && at > 0)
        return BreakKind::Freely;
    // No line starts with a slash or a hyphen, but at the start of a word.
    if (next == U'/' || next == U'-')
        return BreakKind::Never;
    if (!isPath)
        return BreakKind::WithinAWord;
    return code == U'-' && at > 0 && word[at - 1] != U'/' ? BreakKind::WithinASegment : BreakKind::WithinAPath;
}

// The segment of a path around word[at], with the slash that ends it; the whole of any other word.
std::pair<size_t, size_t> SegmentAround(std::u32string_view word, size_t at) {
    const size_t slash = at == 0 ? word.npos : word.rfind(U'/', at - 1);
    return {slash == word.npos ? 0 : slash + 1, std::min(word.find(U'/', at), word.size() - 1) + 1};
}

}

TextLayout::TextLayout(std::string_view text, bool readTags)
    : TextLayout(text, readTags, [](char32_t code, char32_t next) { return Global<Font>().Advance(code, next); }) {}

TextLayout::TextLayout(std::string_view text, bool readTags, const Measure& advance) {
    const std::u32string codes = Utf8::Decode(text);
    OpenTags open;
    for (size_t i = 0; i < codes.size(); ++i) {
        const size_t close = readTags && codes[i] == '<' ? codes.find('>', i) : codes.npos;
        if (close != codes.npos && open.Read(Utf8::Encode(codes.substr(i + 1, close - i - 1)), links))
            i = close;
        else if (codes[i] >= ' ' || codes[i] == '\n' || codes[i] == '\t')
            characters.push_back({codes[i] == '\t' ? U' ' : codes[i], 0,
                                  open.colors.empty() ? std::nullopt : std::optional(open.colors.back()), open.link});
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
        if (characters[i].code != '\n')
            characters[i].advance = advance(characters[i].code, next == '\n' ? 0 : next);
    }
}

TextLayout::Lines TextLayout::Break(float maxWidth) const {
    // Each character's word, from one space or line break to the next.
    std::u32string codes;
    for (const Character& character : characters)
        codes += character.code;
    std::vector<std::pair<size_t, size_t>> words(codes.size());
    for (size_t start = 0; start < codes.size();) {
        const size_t end = std::min(codes.find_first_of(U" \n", start), codes.size());
        for (size_t i = start; i < end; ++i)
            words[i] = {start, end};
        start = end + 1;
    }
    const auto wordOf = [&](size_t i) {
        const auto [start, end] = words[i];
        return std::u32string_view(codes).substr(start, end - start);
    };
    // Where the segment around a character begins, and whether it is longer than a line.
    const auto segmentAround = [&](size_t i) {
        const auto [first, last] = SegmentAround(wordOf(i), i - words[i].first);
        float width = 0;
        for (size_t k = words[i].first + first; k < words[i].first + last; ++k)
            width += characters[k].advance;
        return std::pair(words[i].first + first, width > maxWidth);
    };

    Lines result;
    size_t begin = 0;
    while (begin <= characters.size()) {
        // The line as far as its last ink, and as far as the last place of each kind where it may be broken.
        struct Place {
            Line line;
            size_t next = 0;
        };
        Line line{begin, begin};
        std::array<Place, static_cast<size_t>(BreakKind::Never)> places{};
        size_t next = characters.size() + 1;
        float pen = 0;
        for (size_t i = begin; i < characters.size(); ++i) {
            const char32_t code = characters[i].code;
            pen += characters[i].advance;
            if (code == '\n') {
                next = i + 1;
                break;
            }
            if (code != ' ' && pen > maxWidth && i > begin) {
                // The most ready place that leaves some ink on the line; else the word is split where it has to be.
                auto found = std::ranges::find_if(places, [&](const Place& place) { return place.line.end > begin; });
                const Place& inSegment = places[static_cast<size_t>(BreakKind::WithinASegment)];
                if (const auto [first, isLong] = segmentAround(i); isLong && inSegment.next > first)
                    found = places.begin() + static_cast<int>(BreakKind::WithinASegment);
                const auto kind = static_cast<BreakKind>(found - places.begin());
                result.splitsWord |= kind == BreakKind::WithinAWord || kind == BreakKind::Never;
                line = kind == BreakKind::Never ? line : found->line;
                next = kind == BreakKind::Never ? i : found->next;
                break;
            }
            if (code != ' ')
                line = {begin, i + 1, pen};
            const BreakKind kind = code == ' ' ? BreakKind::Freely : BreakAfter(wordOf(i), i - words[i].first);
            // Not after a hyphen or a slash that starts the line, which would be left alone there.
            if (kind != BreakKind::Never && (code == ' ' || i > begin || kind >= BreakKind::WithinAPath))
                places[static_cast<size_t>(kind)] = {line, i + 1};
        }
        result.lines.push_back(line);
        result.width = std::max(result.width, line.width);
        begin = next;
    }
    return result;
}

}
