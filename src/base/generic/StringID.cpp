/*
 * Interns identifiers, so that equal ones share a registry entry and compare by its address.
 */
#include "base/generic/StringID.h"

#include "base/generic/ScalarExtensions.h"
#include "platform/data/Utf8.h"

namespace Qel::Generic {

// Not a Global: identifiers may be constants, which outlive an engine.
std::unordered_map<std::string, StringID::Entry>& StringID::Registry() {
    static auto& registry = *new std::unordered_map<std::string, Entry>{{"", Entry{}}};
    return registry;
}

StringID::StringID(std::string_view text) {
    const std::string key = Platform::Utf8::ToLower(Extensions::Trim(text));
    // An existing entry is kept, and with it the first spelling. Rehashing does not move entries,
    // so the pointer holds as long as none is erased.
    _id = &Registry().try_emplace(key, Entry{std::string(text), key}).first->second;
}

int StringID::RegistrySize() {
    return static_cast<int>(Registry().size());
}

}
