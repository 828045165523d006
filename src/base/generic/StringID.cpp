#include "base/generic/StringID.h"

#include "base/generic/ScalarExtensions.h"
#include "platform/data/Utf8.h"

#include <unordered_map>

namespace Qel::Generic {

namespace {

// Not a Global: identifiers may be constants, which outlive an engine.
std::unordered_map<std::string, std::string>& Registry() {
    static auto& registry = *new std::unordered_map<std::string, std::string>{{"", ""}};
    return registry;
}

}

StringID::StringID(std::string_view text)
    : _id(&*Registry().try_emplace(Platform::Utf8::ToLower(Extensions::Trim(text)), text).first) {}

int StringID::RegistrySize() {
    return static_cast<int>(Registry().size());
}

}
