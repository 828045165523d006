/*
 * Inserts commas from the right, and never straight after a minus sign: -123456 gives "-123,456".
 */
#pragma once

#include <string>

namespace Tofkin {

// 1234567 as "1,234,567", in every language.
inline std::string WithGroupSeparators(int number) {
    std::string digits = std::to_string(number);
    for (auto at = std::ssize(digits) - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

}
