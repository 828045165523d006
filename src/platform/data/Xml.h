#pragma once

#include "platform/data/Enum.h"
#include "platform/data/Value.h"

namespace Platform {

// An XML element with all that it holds. Whatever is malformed throws a DataError that names the source and line.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(std::string elementName) : name(std::move(elementName)) {}

    // The root of a document. `source` is the name by which errors call the text.
    static XmlElement Parse(std::string_view document, std::string_view source = "XML");
    // A whole indented document, with a UTF-8 declaration.
    std::string ToDocument() const;

    // The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    // The reference holds until the next child is added.
    XmlElement& AddChild(std::string childName);

    std::optional<std::string> Attribute(std::string_view key) const;
    // Also reads "INF", "-INF" and "NaN".
    float FloatAttribute(std::string_view key, float absent = 0) const;
    // Also reads "1" and "0".
    bool BoolAttribute(std::string_view key, bool absent = false) const;
    template <NamedEnum E> E EnumAttribute(std::string_view key, E absent) const {
        const auto written = Attribute(key);
        const std::optional<E> member = written ? ParseEnum<E>(*written) : absent;
        if (!member)
            Fail("'" + *written + "' is not a " + EnumTableOf(absent).name);
        return *member;
    }

    void SetAttribute(std::string key, std::string value);
    void SetFloatAttribute(std::string key, float value);
    void SetBoolAttribute(std::string key, bool value);

    [[noreturn]] void Fail(std::string_view problem) const;

    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    // "file.xml:12"; empty for an element made by code.
    std::string place;
};

}
