/*
 * Cuts text into strings that own their characters: Split works on a text in memory, while
 * ReadLines drains a stream.
 */
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace Qel::Generic::Extensions {

enum class EmptyParts { Keep, Drop };

// Cuts at each of the separator characters.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators,
                                      EmptyParts empty = EmptyParts::Keep) {
    std::vector<std::string> parts;
    // The "<=" admits a last part after a final separator: "a," gives "a" and "", and an empty
    // text gives one empty part, unless empty parts are dropped.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyParts::Keep)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
inline std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep) {
    return Split(text, std::string_view(&separator, 1), empty);
}

// Without their line breaks, and without the byte order mark that spreadsheets put first.
inline std::vector<std::string> ReadLines(std::istream& reader) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(reader, line); lines.push_back(line)) {
        // A line joins the list only after this body has run, so the list is empty for the first
        // line alone.
        if (lines.empty() && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        if (line.ends_with('\r'))
            line.pop_back();
    }
    // Reaching the end of the input sets the end and fail flags but not this one, so a normal end
    // doesn't throw.
    if (reader.bad())
        throw std::ios::failure("The text could not be read to its end");
    return lines;
}

}
