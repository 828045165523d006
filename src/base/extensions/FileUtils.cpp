/*
 * Handles paths as texts and stores value trees as XML documents. Saving turns a tree into
 * elements, checks that the resulting document parses, and then writes it; loading opens the file
 * as a stream, parses it and rebuilds the tree. Fill and ValueOf mirror each other through the
 * "kind" attribute, so a change to the marks in one needs its counterpart in the other. The path
 * functions work on the text alone, except the search for an existing directory, which asks the
 * disk.
 */
#include "base/extensions/FileUtils.h"

#include "base/generic/ScalarExtensions.h"
#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "platform/data/Xml.h"

#include <sstream>

namespace Qel::Generic {

namespace fs = std::filesystem;
using Platform::Value;
using Platform::XmlElement;

std::string PathUtils::Normalize(std::string_view path) {
    std::string normal(Extensions::IsBlank(path) ? "" : path);
    std::ranges::replace(normal, '\\', '/');
    const auto repeats = std::ranges::unique(normal, [](char a, char b) { return a == '/' && b == '/'; });
    normal.erase(repeats.begin(), repeats.end());
    return normal;
}

std::string PathUtils::Combine(std::initializer_list<std::string_view> chunks) {
    fs::path joined;
    for (const std::string_view chunk : chunks)
        if (!chunk.empty())
            joined /= chunk;
    return Normalize(joined.string());
}

std::string PathUtils::MakeFull(std::string_view root, std::string_view path) {
    // Normalizing first lets a leading backslash count as rooted: "x" and "\a" give "/a", whereas
    // Combine alone joins them to "x/a".
    return Combine({Normalize(root), Normalize(path)});
}

std::string PathUtils::MakeRelative(std::string_view root, std::string_view path) {
    if (!root.starts_with('/'))
        throw std::invalid_argument(fmt::format("root path is not absolute : '{}'", root));
    const fs::path target = Normalize(path);
    if (!target.is_absolute())
        return target;
    // Compares names without asking the disk, so links are not followed: from "/a/b", the target
    // "/a/c/d" becomes "../c/d".
    return target.lexically_normal().lexically_relative(fs::path(Normalize(root)).lexically_normal());
}

std::string PathUtils::ReplaceExtension(std::string_view file, std::string_view ext) {
    ext.remove_prefix(std::min(ext.find_first_not_of('.'), ext.size()));
    // A dot counts only after the last separator: "v1.2/data" with "xml" becomes "v1.2/data.xml".
    if (const size_t last = file.find_last_of("./\\"); last != std::string_view::npos && file[last] == '.')
        file = file.substr(0, last);
    return Extensions::IsBlank(ext) ? std::string(file) : fmt::format("{}.{}", file, ext);
}

std::string PathUtils::GetExistingDirectoryName(std::string_view path) {
    fs::path directory(path);
    // A root has no relative part, which ends the walk there; it is its own parent, so the loop
    // could otherwise go on forever.
    for (std::error_code ignored; directory.has_relative_path() && !fs::is_directory(directory, ignored);)
        directory = directory.parent_path();
    return directory;
}

namespace {

// A saved document takes some kilobytes.
constexpr size_t MostDocumentBytes = size_t(16) << 20;

bool IsNumber(std::string_view text) {
    return Platform::ParseNumber<double>(text).has_value();
}

// "kind" says what an element alone doesn't: that it is a list, an empty record, or a text that looks like a number.
void Fill(XmlElement& element, const Value& value) {
    if (value.IsScalar()) {
        element.text = value.ScalarText();
        // The text "12" is marked so that it doesn't come back as a number; the number 12 needs no
        // mark.
        if (value.GetKind() == Value::Kind::Text && IsNumber(element.text))
            element.SetAttribute("kind", "text");
    } else if (value.IsNull()) {
        element.SetAttribute("kind", "null");
    } else if (value.IsList()) {
        element.SetAttribute("kind", "list");
        for (const Value& item : value.Items())
            Fill(element.AddChild("Item"), item);
    } else {
        for (const auto& [key, member] : value.Members())
            Fill(element.AddChild(key), member);
        // Unmarked and childless, an empty record would be read back as a scalar.
        if (element.children.empty())
            element.SetAttribute("kind", "record");
    }
}

Value ValueOf(const XmlElement& element) {
    const auto kind = element.Attribute("kind");
    if (kind == "null")
        return {};
    if (kind == "text")
        return element.text;
    if (!kind && element.children.empty())
        return Value::Scalar(IsNumber(element.text) ? Value::Kind::Number : Value::Kind::Plain, element.text);
    // A "record" mark and an unmarked element with children both lead to a map; a list ignores the
    // names of its children.
    Value value = kind == "list" ? Value::List() : Value::Map();
    for (const XmlElement& child : element.children) {
        if (value.IsList())
            value.Append(ValueOf(child));
        else
            value.Set(child.name, ValueOf(child));
    }
    return value;
}

fs::path FileOf(const std::string& path, const std::string& filename) {
    return fmt::format("{}/{}{}", path, filename, XmlUtils::XmlPostfix);
}

}

void XmlUtils::Detail::Save(const std::string& path, const std::string& filename, const std::string& root,
                            const Value& data) {
    XmlElement element(root);
    Fill(element, data);
    const std::string document = element.ToDocument();
    // A map's key may be no XML name, and an unreadable file must not replace a good one.
    XmlElement::Parse(document, filename);
    fs::create_directories(path);
    Platform::Files::Replace(FileOf(path, filename), document, MostDocumentBytes);
}

std::unique_ptr<std::istream> XmlUtils::Detail::Open(const std::string& path, const std::string& filename) {
    // The stream runs over a copy in memory, so reading from it no longer touches the file.
    if (auto text = Platform::Files::ReadStored(FileOf(path, filename), MostDocumentBytes))
        return std::make_unique<std::istringstream>(std::move(*text));
    Platform::Log::Error("Couldn't find file \"{}{}\" at \"{}\"!", filename, XmlPostfix, path);
    return nullptr;
}

Value XmlUtils::Detail::Read(std::istream& stream, const std::string& root) {
    const XmlElement element = XmlElement::Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
    // The root is named for the class when saving, so after a class is renamed its older files
    // fail here.
    if (element.name != root)
        element.Fail(fmt::format("expected <{}>, but found <{}>", root, element.name));
    return ValueOf(element);
}

}
