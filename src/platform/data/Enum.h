#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose members are known by name to content files, logs and EnumName.
// Explicit values must be decimal numbers.
//     NAMED_ENUM(Currencies, Hard, Soft, Video = 5);
#define NAMED_ENUM(Name, ...) PLATFORM_DECLARE_ENUM(inline, Name, __VA_ARGS__)
// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) PLATFORM_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define PLATFORM_DECLARE_ENUM(Linkage, Name, ...)                                                                      \
    enum class Name : int;                                                                                             \
    Linkage const ::Platform::EnumTable& EnumTableOf(Name) {                                                           \
        static const ::Platform::EnumTable table(#Name, #__VA_ARGS__);                                                 \
        return table;                                                                                                  \
    }                                                                                                                  \
    enum class Name : int { __VA_ARGS__ }

namespace Platform {

struct EnumTable {
    struct Member {
        std::string name;
        int value;
    };

    EnumTable(const char* enumName, std::string_view declaration);

    // The number, as text, for a value without a name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view memberName) const;

    std::string name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E> std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E> std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order declared.
template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).members)
        values.push_back(static_cast<E>(member.value));
    return values;
}

}
