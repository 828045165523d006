/*
 * Handles UTF-8 text by decoding it into code points, working on those and encoding the result, so
 * even a length costs a pass over the whole text and a copy.
 */
#include "platform/data/Utf8.h"

#include <algorithm>
#include <utf8proc.h>

namespace Platform::Utf8 {

namespace {

// Goes one code point to one, so a letter whose other case takes two characters can't grow, though
// its length in bytes may change.
std::string Map(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = change(character);
    return Encode(characters);
}

}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        // Gives the bytes used, or a negative error, after which one byte is skipped so that the
        // loop moves on.
        const auto used = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &character);
        characters += used > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(used > 0 ? used : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Four bytes hold the longest form; a number beyond U+10FFFF encodes to none and is left
        // out.
        uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
    }
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = Decode(text);
    // substr throws for a start past the end, hence the clamp.
    const size_t first = std::clamp(start, 0, static_cast<int>(characters.size()));
    return Encode(characters.substr(first, count < 0 ? std::u32string::npos : count));
}

std::string ToUpper(std::string_view text) {
    return Map(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return Map(text, utf8proc_tolower);
}

bool IsLetterOrDigit(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Takes in the whole run of letter categories, but only decimal digits.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

}
