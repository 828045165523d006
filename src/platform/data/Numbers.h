#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Platform {

// The number that the whole text spells, blanks around it and a leading plus allowed; never follows the locale.
// To write numbers use fmt, which doesn't either.
template <class T> std::optional<T> ParseNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}
