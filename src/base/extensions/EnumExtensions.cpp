/*
 * Turns text into enum values and back with the help of a member table: parsing merges the named
 * members into one integer, and printing lists the members that overlap a value, in sorted order.
 */
#include "base/extensions/EnumExtensions.h"

#include "base/extensions/Splitting.h"
#include "base/generic/ScalarExtensions.h"
#include "platform/data/Numbers.h"

namespace Qel::Generic::Extensions {

std::optional<int> EnumExtensions::TryParse(const Platform::EnumTable& table, std::string_view text) {
    if (const auto number = Platform::ParseNumber<int>(text))
        return number;
    int flags = 0;
    for (const std::string& name : Split(text, ",")) {
        const auto value = table.ValueOf(Trim(name));
        if (!value)
            return std::nullopt;
        // Names combine as bits: members of 1 and 4 give 5.
        flags |= *value;
    }
    return flags;
}

std::vector<Platform::EnumTable::Member> EnumExtensions::SortedMembers(const Platform::EnumTable& table) {
    auto members = table.members;
    // As unsigned, -1 becomes 4294967295 and so sorts last; equal values keep the table's order.
    std::ranges::stable_sort(members, {}, [](const auto& member) { return static_cast<unsigned>(member.value); });
    return members;
}

// A member of zero shares no bit, so it is never listed, and a value of 0 gives an empty text.
std::string EnumExtensions::BeautyToString(const Platform::EnumTable& table, int value) {
    std::string names;
    for (const auto& member : SortedMembers(table))
        if (member.value & value)
            names += (names.empty() ? "" : ", ") + member.name;
    return names;
}

}
