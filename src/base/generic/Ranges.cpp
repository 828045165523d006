/*
 * Reads both kinds of range from text, writes a FloatRange back, and draws random values from
 * either. SplitBounds serves both Parse methods, and the constructors then order the numbers, so
 * "5;1" reads as 1 to 5.
 */
#include "base/generic/Ranges.h"

#include "base/generic/Parse.h"
#include "base/generic/RandomExtensions.h"
#include "platform/data/Xml.h"

namespace Qel::Generic {

namespace {

// The texts of the two bounds.
std::pair<std::string_view, std::string_view> SplitBounds(std::string_view text) {
    // When there is nothing but parentheses, npos + 1 wraps to 0 and the text becomes empty.
    text = text.substr(0, text.find_last_not_of("()") + 1);
    text.remove_prefix(std::min(text.find_first_not_of("()"), text.size()));
    // The semicolon wins, so "(-5;-1)" keeps its minus signs, while "-5-1" holds two separators
    // and is refused.
    const char separator = text.find(';') != std::string_view::npos ? ';' : '-';
    if (std::ranges::count(text, separator) > 1)
        throw std::invalid_argument(fmt::format("'{}' is not a range", text));
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, text};
    // Both parts are views into the caller's text, and last no longer than it does.
    return {text.substr(0, at), text.substr(at + 1)};
}

}

FloatRange FloatRange::Parse(std::string_view text) {
    const auto [first, second] = SplitBounds(text);
    // Before ::, the name Parse means the namespace, not this method.
    return {Parse::ToFloat(first), Parse::ToFloat(second)};
}

float FloatRange::GetRandom(Platform::Random& generator) const {
    // Equal bounds leave the generator as it was.
    return _lower == _upper ? _lower : Extensions::RandomExtensions::Range(generator, _lower, _upper);
}

std::string FloatRange::ToString() const {
    return fmt::format("({};{})", _lower, _upper);
}

// A text that does not parse throws before the assignment, so the old bounds stay.
void FloatRange::ReadXml(const Platform::XmlElement& element) {
    *this = Parse(element.text);
}

void FloatRange::WriteXml(Platform::XmlElement& element) const {
    element.text = ToString();
}

Range Range::Parse(std::string_view text) {
    const auto [first, second] = SplitBounds(text);
    return {Parse::ToInt(first), Parse::ToInt(second)};
}

int Range::Random(Platform::Random& generator) const {
    // The fields are public: if Lower has been set above Upper, this throws std::out_of_range.
    return Extensions::RandomExtensions::Range(generator, Lower, Upper);
}

}
