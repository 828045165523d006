#include "platform/data/Xml.h"

#include "platform/data/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <pugixml.hpp>
#include <sstream>

namespace Platform {

namespace {

// Keeps a hostile document from exhausting the stack.
constexpr int DeepestNesting = 200;

class Reader {
public:
    Reader(std::string_view document, std::string_view source) : _document(document), _source(source) {}

    // Offsets must come in ascending order.
    std::string PlaceAt(size_t offset) {
        for (; _counted < std::min(offset, _document.size()); ++_counted)
            _line += _document[_counted] == '\n';
        return fmt::format("{}:{}", _source, _line);
    }

    XmlElement Read(const pugi::xml_node& node, int depth = 0) {
        XmlElement element(node.name());
        // Must come before the children are read, since a parent's offset is lower than theirs.
        element.place = PlaceAt(node.offset_debug());
        if (depth > DeepestNesting)
            element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute& attribute : node.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        // Text and CDATA pieces are joined and their position among the children is lost:
        // "<a>x<b/>y</a>" gives the text "xy" and one child.
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(Read(child, depth + 1));
            else
                element.text += child.value();
        }
        return element;
    }

private:
    std::string_view _document;
    std::string_view _source;
    size_t _counted = 0;
    int _line = 1;
};

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(key.c_str()) = value.c_str();
    // The text goes ahead of all children. Without the check, each element lacking text would gain
    // an empty text node.
    if (!element.text.empty())
        node.text() = element.text.c_str();
    for (const XmlElement& child : element.children)
        Write(child, node);
}

}

XmlElement XmlElement::Parse(std::string_view document, std::string_view source) {
    pugi::xml_document parsed;
    Reader reader(document, source);
    // load_buffer works on its own copy, so the reader can still count lines in the untouched
    // document. Blank text is kept only where it is all that an element holds, which drops the
    // indentation between children.
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw DataError(fmt::format("{}: {}", reader.PlaceAt(result.offset), result.description()));
    return reader.Read(parsed.document_element());
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream out;
    // Written by hand because the library's default declaration doesn't name the encoding.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

// The pointer goes into children, so adding a child can invalidate it.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement& XmlElement::AddChild(std::string childName) {
    return children.emplace_back(std::move(childName));
}

std::optional<std::string> XmlElement::Attribute(std::string_view key) const {
    for (const auto& [attributeKey, value] : attributes)
        if (attributeKey == key)
            return value;
    return std::nullopt;
}

float XmlElement::FloatAttribute(std::string_view key, float absent) const {
    const auto written = Attribute(key);
    // An absent attribute takes the fallback, so number can be empty only when something was
    // written, and the message below can rely on that.
    const std::optional<float> number = written ? ParseNumber<float>(*written) : absent;
    if (!number)
        Fail(fmt::format("{} should be a number, not '{}'", key, *written));
    return *number;
}

bool XmlElement::BoolAttribute(std::string_view key, bool absent) const {
    const auto written = Attribute(key);
    if (!written)
        return absent;
    // The spelling is exact: "True" is a fault, not a true.
    if (*written == "true" || *written == "1")
        return true;
    if (*written != "false" && *written != "0")
        Fail(fmt::format("{} should be true or false, not '{}'", key, *written));
    return false;
}

// Drops every attribute of that name and appends the new one, so a replaced attribute moves to the
// end: setting a on a, b leaves b, a.
void XmlElement::SetAttribute(std::string key, std::string value) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
    attributes.emplace_back(std::move(key), std::move(value));
}

void XmlElement::SetFloatAttribute(std::string key, float value) {
    // Finite numbers get the shortest text that reads back as the same float, as 0.1 for 0.1f. The
    // others are spelled out, since fmt would write "inf" and "nan".
    if (std::isfinite(value))
        SetAttribute(std::move(key), fmt::format("{}", value));
    else
        SetAttribute(std::move(key), std::isnan(value) ? "NaN" : value > 0 ? "INF" : "-INF");
}

void XmlElement::SetBoolAttribute(std::string key, bool value) {
    SetAttribute(std::move(key), value ? "true" : "false");
}

// An element made by code has no place, so its name stands in.
void XmlElement::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", place.empty() ? name : place, problem));
}

}
