#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere. These count in characters (code points); a broken byte counts as one U+FFFD.
namespace Platform::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
// Clamped to the text; a negative count means all the rest.
std::string Substring(std::string_view text, int start, int count = -1);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// In any script.
bool IsLetterOrDigit(char32_t character);

// A byte within a character, after its first.
constexpr bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}
