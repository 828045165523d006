#pragma once

#include "base/generic/CollectionExtensions.h"
#include "platform/data/Enum.h"

namespace Qel::Generic::Extensions {

// The text form of a value: enums by name, "True" or "False", a list as "[1,2]", and nothing for an empty optional.
template <class T> std::string ToText(const T& value) {
    if constexpr (requires { value.has_value(); })
        return value ? ToText(*value) : "";
    else if constexpr (Platform::NamedEnum<T>)
        return Platform::EnumName(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>)
        return ShowAsString(value);
    else
        return fmt::format("{}", value);
}

// A missing key or value throws std::out_of_range.
inline namespace DictionaryExtensions {

template <class Map>
concept Dictionary = requires {
    typename std::remove_cvref_t<Map>::mapped_type;
};

// Takes the value out.
template <Dictionary Map> auto Fetch(Map& dict, const typename Map::key_type& key) {
    auto value = std::move(dict.at(key));
    dict.erase(dict.find(key));
    return value;
}

// The first key that holds the value.
template <Dictionary Map> auto GetKeyByValue(const Map& dict, const typename Map::mapped_type& value) {
    const auto found = std::ranges::find(dict, value, &Map::value_type::second);
    if (found == dict.end())
        throw std::out_of_range("Just kidding, value is not found: " + ToText(value));
    return found->first;
}

// Replaces the key's value; where the values are lists and this is one item, appends it.
template <Dictionary Map, class Value>
void ModifyOrAdd(Map& dict, const typename Map::key_type& newKey, Value newValue) {
    if constexpr (std::is_convertible_v<Value, typename Map::mapped_type>)
        dict.insert_or_assign(newKey, std::move(newValue));
    else if constexpr (requires { dict[newKey].has_value(); })
        (dict[newKey] ? *dict[newKey] : dict[newKey].emplace()).push_back(std::move(newValue));
    else
        dict[newKey].push_back(std::move(newValue));
}

// "[('a', '1'), ('b', '2')]". Every ", ]" becomes "]", inside keys and values too.
template <Dictionary Map> std::string ShowAsString(Map& source) {
    std::string text = "[";
    for (const auto& [key, value] : source)
        text += fmt::format("('{}', '{}'), ", ToText(key), ToText(value));
    text += "]";
    for (size_t at = 0; (at = text.find(", ]", at)) != std::string::npos;)
        text.erase(at, 2);
    return text;
}

}

}
