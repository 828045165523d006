#pragma once

#include "base/extensions/DictionaryExtensions.h"
#include "base/extensions/EnumExtensions.h"
#include "base/extensions/Utils.h"
#include "base/generic/Parse.h"
#include "base/generic/ScalarExtensions.h"
#include "platform/data/Fields.h"
#include "platform/data/Numbers.h"

// Fills objects from loose text and dumps them back. Unlike content, bad text is no error: it resets the member.
// A class says which members take part:
//     void VisitMembers(auto visit) { visit("Speed", Speed); visit("_gear", _gear); }
namespace Qel::Generic::ReflectionUtils {

using TextMap = std::map<std::string, std::string, std::less<>>;

template <class T> T CreateTypeInstance() {
    return T{};
}

// These two leave the variable as it is when they fail.
template <Platform::NamedEnum E> bool TryParseEnum(E& variable, std::string_view value, bool ignoreCase) {
    if (ignoreCase)
        return Utils::Try([&] { variable = Parse::ToEnum<E>(value); });
    const auto parsed = Extensions::TryParse<E>(value);
    variable = parsed.value_or(variable);
    return parsed.has_value();
}

// To a text, a number or a bool. An absent text succeeds and changes nothing.
template <class T> bool TryConvertType(std::optional<std::string_view> from, T& to) {
    if (!from)
        return true;
    std::optional<T> converted;
    if constexpr (std::is_same_v<T, std::string>) {
        converted = *from;
    } else if constexpr (std::is_same_v<T, bool>) {
        for (const bool flag : {false, true})
            if (Extensions::EqualsIgnoreCase(Extensions::Trim(*from), Extensions::ToText(flag)))
                converted = flag;
    } else if constexpr (std::is_arithmetic_v<T>) {
        converted = Platform::ParseNumber<T>(*from);
    }
    to = converted.value_or(to);
    return converted.has_value();
}

// Members that the map doesn't name keep their values, and entries that name no member are ignored.
template <class T> void InitObjectFromDictionary(T& obj, const TextMap& dict) {
    obj.VisitMembers([&]<class Member>(std::string_view name, Member& member) {
        const auto entry = dict.find(name);
        if (entry == dict.end())
            return;
        member = CreateTypeInstance<Member>();
        if constexpr (Platform::NamedEnum<Member>)
            TryParseEnum(member, entry->second, true);
        else
            TryConvertType(entry->second, member);
    });
}

template <class T> void DumpObjectToDictionary(T obj, TextMap& dict) {
    obj.VisitMembers([&](const char* name, const auto& member) { dict[name] = Extensions::ToText(member); });
}

}

// Chooses by a type of the field tables: Do(component.GetType(), {Case<Collider>(...), Default(...)}).
namespace Qel::Generic::TypeSwitch {

struct CaseInfo {
    bool IsDefault = false;
    const Platform::TypeInfo* Target = nullptr;
    std::function<void(const Platform::TypeInfo&)> Action;
};

// Matches T and the classes whose tables name it as a base. The action may take the examined type.
template <class T, class F> CaseInfo Case(F action) {
    if constexpr (std::is_invocable_v<F>)
        return {false, &Platform::TypeOf<T>(), [action](const Platform::TypeInfo&) mutable { action(); }};
    else
        return {false, &Platform::TypeOf<T>(), action};
}

inline CaseInfo Default(std::function<void()> action) {
    return {true, nullptr, [action](const Platform::TypeInfo&) { action(); }};
}

// Runs the first case that matches, if any.
inline void Do(const Platform::TypeInfo& source, std::initializer_list<CaseInfo> cases) {
    for (const CaseInfo& candidate : cases)
        if (candidate.IsDefault || source.IsA(*candidate.Target))
            return candidate.Action(source);
}

}
