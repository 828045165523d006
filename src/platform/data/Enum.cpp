/*
 * Splits the member list that the enum macros capture as text into names and numbers, and searches
 * them in declared order, so that of two names for one number NameOf gives the first.
 */
#include "platform/data/Enum.h"

#include "platform/data/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

EnumTable::EnumTable(const char* enumName, std::string_view declaration) : name(enumName) {
    int next = 0;
    while (!declaration.empty()) {
        std::string entry(declaration.substr(0, declaration.find(',')));
        // The last entry has no comma after it; the min keeps the cut within the text.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
        std::erase(entry, ' ');
        const size_t equals = entry.find('=');
        if (equals != std::string::npos) {
            const auto value = ParseNumber<int>(entry.substr(equals + 1));
            if (!value)
                throw std::logic_error(name + ": the value in " + entry + " is not a decimal number");
            // Later members count on from here: "Hard, Video = 5, Soft" gives 0, 5 and 6.
            next = *value;
        }
        if (!entry.empty())
            members.push_back({entry.substr(0, equals), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found != members.end() ? found->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found != members.end() ? std::optional(found->value) : std::nullopt;
}

}
