#pragma once

#include "platform/data/Fields.h"

// Saved records as indented JSON, by their field tables. Every object and list begins with "$type".
namespace Tofkin::GameState::JsonUtils {

enum class ContractResolver {
    // Members keep their names, and a dictionary has one member for each entry.
    Default,
    // Members are in lower camel case, and a dictionary is a list of {key, value} objects.
    DictionaryFriendly,
};

std::string Write(Platform::Value document, ContractResolver contract);
// Null for a blank text.
Platform::Value Parse(std::string_view input, ContractResolver contract);

template <class T> std::string GetJsonString(const T& input, ContractResolver contract = ContractResolver::Default) {
    return Write(Platform::WriteValue(input, Platform::DataFormat::Saved), contract);
}

// Null for a blank text and for "null". Throws a DataError for anything else that is not a T.
template <class T>
std::shared_ptr<T> GetObjectFromJson(std::string_view input, ContractResolver contract = ContractResolver::Default) {
    const Platform::Value document = Parse(input, contract);
    std::shared_ptr<T> result;
    if constexpr (Platform::Detail::Described<T>)
        Platform::ReadValue(result, document, {Platform::DataFormat::Saved});
    else if (!document.IsNull())
        Platform::ReadValue(*(result = std::make_shared<T>()), document, {Platform::DataFormat::Saved});
    return result;
}

}
