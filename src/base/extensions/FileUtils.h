#pragma once

#include "platform/core/TypeName.h"
#include "platform/data/Fields.h"

#include <istream>

// Paths as texts, with "/" between their segments.
namespace Qel::Generic::PathUtils {

// Backslashes and runs of slashes become one slash; a blank path becomes empty.
std::string Normalize(std::string_view path);
// Empty chunks are skipped, and a rooted one replaces all before it.
std::string Combine(std::initializer_list<std::string_view> chunks);
std::string MakeFull(std::string_view root, std::string_view path);
// Throws std::invalid_argument for a root that is not absolute.
std::string MakeRelative(std::string_view root, std::string_view path);
// A blank extension only removes the old one.
std::string ReplaceExtension(std::string_view file, std::string_view ext);
// The path itself or the nearest directory above it that exists; empty when there is none.
std::string GetExistingDirectoryName(std::string_view path);

}

// Keeps a record with a field table in "<path>/<filename>.xml": a root named for the class, an element for each field.
namespace Qel::Generic::XmlUtils {

constexpr std::string_view XmlPostfix = ".xml";

namespace Detail {
void Save(const std::string& path, const std::string& filename, const std::string& root, const Platform::Value& data);
std::unique_ptr<std::istream> Open(const std::string& path, const std::string& filename);
Platform::Value Read(std::istream& stream, const std::string& root);
}

// Makes the directory if need be. A failure throws and leaves the old file as it was.
template <class T> void SaveFile(const std::string& path, const std::string& filename, const T& obj) {
    Detail::Save(path, filename, Platform::ShortTypeName(typeid(T)), WriteValue(obj, Platform::DataFormat::Plain));
}

// Throws a DataError for a document that doesn't hold a T.
template <class T> T ReadFromStream(std::unique_ptr<std::istream> stream) {
    T obj{};
    ReadValue(obj, Detail::Read(*stream, Platform::ShortTypeName(typeid(T))), {Platform::DataFormat::Plain});
    return obj;
}

// A missing file is logged; one that can't be read throws std::system_error.
template <class T> std::optional<T> LoadFile(const std::string& path, const std::string& filename) {
    auto stream = Detail::Open(path, filename);
    return stream ? std::optional(ReadFromStream<T>(std::move(stream))) : std::nullopt;
}

}
