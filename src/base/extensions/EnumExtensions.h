#pragma once

#include "platform/data/Enum.h"

namespace Qel::Generic::Extensions {

inline namespace EnumExtensions {

// A member's name in its exact case, several joined by commas, or a number, which need not be a member's.
std::optional<int> TryParse(const Platform::EnumTable& table, std::string_view text);
template <Platform::NamedEnum E> std::optional<E> TryParse(std::string_view text) {
    const auto value = TryParse(EnumTableOf(E{}), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In ascending order of their values, the negative ones last.
std::vector<Platform::EnumTable::Member> SortedMembers(const Platform::EnumTable& table);

// The names of the members that share a bit with the value: "Green, Cyan".
std::string BeautyToString(const Platform::EnumTable& table, int value);
template <Platform::NamedEnum E> std::string BeautyToString(E value) {
    return BeautyToString(EnumTableOf(value), static_cast<int>(value));
}

}

}
