/*
 * Implements the helpers for actions, whole numbers and UTF-8 text. Trimming works on decoded
 * characters by way of Utf8, and case is ignored by upper-casing both sides. EnumerateTo only
 * describes a count, whose numbers are made as a walk asks for them; To makes that walk at once.
 */
#include "base/generic/ScalarExtensions.h"

#include "platform/data/Utf8.h"

namespace Qel::Generic::Extensions {

namespace Utf8 = Platform::Utf8;

namespace {

constexpr std::u32string_view WhiteSpace = U"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                           U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";

bool AreEqual(std::string_view first, std::string_view second, StringComparison comparison) {
    return comparison == StringComparison::IgnoreCase ? EqualsIgnoreCase(first, second) : first == second;
}

}

// Both actions are captured by value, so the result does not refer to the parameters. If the first
// throws, the second does not run.
Platform::Action ActionExtensions::CombineWith(Platform::Action action, Platform::Action actionToComposeWith) {
    return Platform::Action::Unowned([action, actionToComposeWith] {
        action();
        actionToComposeWith();
    });
}

Sequence<int> IntExtensions::EnumerateTo(int from, int to) {
    return Sequence<int>([from, to] {
        // Each walk gets a `next` of its own, and so starts at `from` again.
        return [next = std::optional(from), to]() mutable -> std::optional<int> {
            // The last number empties `next` instead of stepping on, so a count up to the largest
            // int does not overflow. The call after it returns nothing, which ends the walk.
            if (!next || next == to)
                return std::exchange(next, std::nullopt);
            // Hands out the current number and stores its neighbour: from 3 to 1 the walk gives 3,
            // 2, 1.
            return std::exchange(*next, *next + (*next < to ? 1 : -1));
        };
    });
}

void IntExtensions::To(int from, int to, const std::function<void(int)>& action) {
    for (const int value : EnumerateTo(from, to))
        action(value);
}

bool StringExtensions::IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string StringExtensions::Trim(std::string_view text) {
    // Decoded first, because many of the white space characters take several bytes in UTF-8.
    std::u32string characters = Utf8::Decode(text);
    // In a blank text nothing is found, npos + 1 wraps to 0, and everything is erased.
    characters.erase(characters.find_last_not_of(WhiteSpace) + 1);
    characters.erase(0, characters.find_first_not_of(WhiteSpace));
    return Utf8::Encode(characters);
}

std::string StringExtensions::TrimStart(std::string_view text, std::string_view prefix, StringComparison comparison) {
    const int length = Utf8::Length(prefix);
    return AreEqual(Utf8::Substring(text, 0, length), prefix, comparison) ? Utf8::Substring(text, length)
                                                                          : std::string(text);
}

std::string StringExtensions::TrimEnd(std::string_view text, std::string_view suffix, StringComparison comparison) {
    // A suffix longer than the text would make this negative. For "file.TXT" and ".txt" it is 8 -
    // 4, and when case is ignored "file" remains.
    const int kept = PositiveOrZero(Utf8::Length(text) - Utf8::Length(suffix));
    return AreEqual(Utf8::Substring(text, kept), suffix, comparison) ? Utf8::Substring(text, 0, kept)
                                                                     : std::string(text);
}

bool StringExtensions::ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Utf8::ToUpper(text).find(Utf8::ToUpper(part)) != std::string::npos;
}

bool StringExtensions::EqualsIgnoreCase(std::string_view first, std::string_view second) {
    return Utf8::ToUpper(first) == Utf8::ToUpper(second);
}

}
