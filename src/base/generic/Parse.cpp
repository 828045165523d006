/*
 * Turns text into numbers and enum values, and quotes the text in the exception when it fits
 * neither. The numeric calls share ToNumber, and ToEnumValue falls back on it when no member has
 * the name.
 */
#include "base/generic/Parse.h"

#include "base/generic/ScalarExtensions.h"
#include "platform/data/Numbers.h"

#include <fmt/core.h>
#include <stdexcept>

namespace Qel::Generic::Parse {

namespace {

template <class T> T ToNumber(std::string_view text, std::string_view what) {
    std::string spelled(text);
    // Only the copy changes, so the error message still shows the text as it came.
    std::ranges::replace(spelled, ',', '.');
    if (const auto number = Platform::ParseNumber<T>(spelled))
        return *number;
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, what));
}

}

float ToFloat(std::string_view text) {
    return ToNumber<float>(text, "a number");
}

double ToDouble(std::string_view text) {
    return ToNumber<double>(text, "a number");
}

int ToInt(std::string_view text) {
    return ToNumber<int>(text, "a 32-bit whole number");
}

int ToEnumValue(const Platform::EnumTable& table, std::string_view text) {
    // Splits at the first comma and recurses, so "a,b,c" becomes a | (b | c). The lookup below
    // therefore sees one name or number at a time.
    if (const size_t comma = text.find(','); comma != std::string_view::npos)
        return ToEnumValue(table, text.substr(0, comma)) | ToEnumValue(table, text.substr(comma + 1));
    const std::string name = Extensions::Trim(text);
    for (const auto& member : table.members)
        if (Extensions::EqualsIgnoreCase(member.name, name))
            return member.value;
    return ToNumber<int>(name, "a " + table.name);
}

}
