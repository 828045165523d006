/*
 * Turns a script into a tree of lines, and splits single lines into words. Parse strips each
 * line's comment, looks at its first word with Words, and keeps a stack of open blocks; an include
 * calls Parse again and puts the result in place. Block lines keep their whole text, so their
 * conditions are not checked here.
 */
#include "play/Line.h"

#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "play/Driver.h"

#include <sstream>

namespace Play {

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr int DeepestInclude = 16;

// The length of the quoted text with which this begins, quotes included.
size_t QuotedLength(std::string_view text) {
    // A backslash takes the next character with it, so the inner quote in "a\"b" doesn't end the
    // text, and the length is 6.
    for (size_t at = 1; at < text.size(); at += text[at] == '\\' ? 2 : 1)
        if (text[at] == '"')
            return at + 1;
    throw Failure("a quote is not closed");
}

std::string WithoutComment(std::string_view text) {
    size_t end = 0;
    // A '#' starts a comment only at the start or after a blank, so Item#2 stays whole. Quoted
    // text is skipped in one go, so a '#' in it stays too.
    while (end < text.size() && !(text[end] == '#' && (end == 0 || Blanks.find(text[end - 1]) != Blanks.npos)))
        end += text[end] == '"' ? QuotedLength(text.substr(end)) : 1;
    text = text.substr(0, end);
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    return std::string(text.substr(std::min(text.find_first_not_of(Blanks), text.size())));
}

std::vector<Line> Parse(const std::string& text, const std::string& name, const std::filesystem::path& folder,
                        int depth) {
    // The whole script, then each block that is still open.
    std::vector<Line> open(1);
    std::istringstream input(text);
    int number = 0;
    for (std::string written; std::getline(input, written);) {
        Line line{fmt::format("{}:{}", name, ++number), {}, folder};
        try {
            line.text = WithoutComment(written);
            // Words only views `line.text`, so it must not be used once the line has been moved
            // away.
            Words words(line.text);
            if (words.Accept("include")) {
                // The script itself has depth 0. A chain of files that is merely too long fails
                // here as well.
                if (depth == DeepestInclude)
                    throw Failure("the includes go round in a circle");
                const auto file = folder / words.Next("a file");
                words.RequireEnd();
                // The lines join the innermost open block. The file is parsed with a stack of its
                // own, so it can't end a block that was opened outside it.
                for (Line& included :
                     Parse(Platform::Files::Read(file, MostFileBytes), file, file.parent_path(), depth + 1))
                    open.back().body.push_back(std::move(included));
            } else if (words.Accept("repeat") || words.Accept("until") || words.Accept("if")) {
                open.push_back(std::move(line));
            } else if (line.text == "end") {
                if (open.size() == 1)
                    throw Failure("there is no block to end");
                open[open.size() - 2].body.push_back(std::move(open.back()));
                open.pop_back();
            } else if (!words.AtEnd()) {
                open.back().body.push_back(std::move(line));
            }
        } catch (const std::exception& problem) {
            // Each level of includes adds its own place in front, so the message leads from the
            // outer script to the faulty line.
            throw Failure(fmt::format("{}:{}: {}", name, number, problem.what()));
        }
    }
    if (open.size() > 1)
        throw Failure(open.back().place + ": the block has no 'end'");
    return std::move(open.front().body);
}

}

std::vector<Line> ParseScript(const std::string& text, const std::string& name, const std::filesystem::path& folder) {
    return Parse(text, name, folder, 0);
}

void Words::SkipBlanks() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
}

std::string Words::Next(std::string_view what) {
    if (AtEnd())
        throw Failure(fmt::format("the line lacks {}", what));
    const bool quoted = _rest.starts_with('"');
    const std::string_view word = _rest.substr(0, quoted ? QuotedLength(_rest) : _rest.find_first_of(Blanks));
    _rest.remove_prefix(word.size());
    SkipBlanks();
    // The quotes are part of `word`, which makes it a complete JSON string.
    return quoted ? Platform::Value::ParseJson(word).AsText() : std::string(word);
}

double Words::Number(std::string_view what) {
    const std::string word = Next(what);
    const auto number = Platform::ParseNumber<double>(word);
    if (!number || !std::isfinite(*number))
        throw Failure(fmt::format("expected {}, not '{}'", what, word));
    return *number;
}

bool Words::Accept(std::string_view word) {
    // Compares the whole word, quotes included: neither repeated nor "repeat" in quotes passes for
    // repeat.
    if (_rest.substr(0, _rest.find_first_of(Blanks)) != word)
        return false;
    Next(word);
    return true;
}

std::string Words::Rest(std::string_view what) {
    if (AtEnd())
        throw Failure(fmt::format("the line lacks {}", what));
    return std::string(std::exchange(_rest, {}));
}

void Words::RequireEnd() const {
    if (!AtEnd())
        throw Failure(fmt::format("'{}' is too much for this line", _rest));
}

}
