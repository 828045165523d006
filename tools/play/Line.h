#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Play {

// The most that a script, or a file that it names, may hold.
constexpr size_t MostFileBytes = size_t(16) << 20;

// One line of a script, without its comment.
struct Line {
    // "feeding.play:12".
    std::string place;
    std::string text;
    // Where the files that it names are.
    std::filesystem::path folder;
    // The lines up to its "end".
    std::vector<Line> body;
};

// Splits a script into lines and blocks, and puts included files in. Throws a Failure for what doesn't parse.
std::vector<Line> ParseScript(const std::string& text, const std::string& name, const std::filesystem::path& folder);

// Reads a line from left to right. A word with blanks is put in double quotes, with JSON's escapes.
// `what` is what a Failure calls a missing word.
class Words {
public:
    explicit Words(std::string_view text) : _rest(text) { SkipBlanks(); }

    bool AtEnd() const { return _rest.empty(); }
    std::string Next(std::string_view what);
    double Number(std::string_view what);
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number("a number"); }
    // Takes the next word if it is this one, unquoted.
    bool Accept(std::string_view word);
    // All that is left, as it was written.
    std::string Rest(std::string_view what);
    void RequireEnd() const;

private:
    void SkipBlanks();

    std::string_view _rest;
};

}
