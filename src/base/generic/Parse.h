#pragma once

#include "platform/data/Enum.h"

// Numbers and enums from text, with white space around allowed. Anything else throws std::invalid_argument.
namespace Qel::Generic::Parse {

// The decimal separator may be a point or a comma.
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
int ToInt(std::string_view text);

int ToEnumValue(const Platform::EnumTable& table, std::string_view text);
// A member's name in any case, a number, or several flags joined by commas.
template <Platform::NamedEnum E> E ToEnum(std::string_view text) {
    return static_cast<E>(ToEnumValue(EnumTableOf(E{}), text));
}
// Whether or not E has such a member.
template <class E> E ToEnumFromInt(std::string_view text) {
    return static_cast<E>(ToInt(text));
}

}
