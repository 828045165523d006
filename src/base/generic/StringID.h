#pragma once

#include <compare>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Qel::Generic {

// An identifier that ignores case and the white space around it. Making one costs a lookup; comparing and hashing
// cost nothing. It prints as it was first spelled.
class StringID {
public:
    StringID(std::string_view text = {});
    StringID(const std::string& text) : StringID(std::string_view(text)) {}
    StringID(const char* text) : StringID(std::string_view(text ? text : "")) {}

    // How many different identifiers there are, the empty one included.
    static int RegistrySize();

    const std::string& ToString() const { return _id->OrigStr; }
    const std::string& ToLowcaseString() const { return _id->LowcaseStr; }
    operator const std::string&() const { return ToString(); }

    bool IsEmpty() const { return ToLowcaseString().empty(); }
    bool IsNotEmpty() const { return !IsEmpty(); }
    int CompareTo(const StringID& other) const { return ToLowcaseString().compare(other.ToLowcaseString()); }
    bool operator==(const StringID&) const = default;
    std::strong_ordering operator<=>(const StringID& other) const { return CompareTo(other) <=> 0; }

private:
    struct Entry {
        std::string OrigStr;
        std::string LowcaseStr;
    };

    static std::unordered_map<std::string, Entry>& Registry();

    const Entry* _id;
};

}

template <> struct std::hash<Qel::Generic::StringID> {
    size_t operator()(const Qel::Generic::StringID& id) const { return std::hash<const void*>()(&id.ToString()); }
};

template <> struct fmt::formatter<Qel::Generic::StringID> : fmt::formatter<std::string_view> {
    auto format(const Qel::Generic::StringID& id, format_context& context) const {
        return formatter<std::string_view>::format(id.ToString(), context);
    }
};
