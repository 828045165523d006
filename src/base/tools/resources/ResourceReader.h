#pragma once

#include "platform/data/Content.h"

#include <istream>

namespace Qel::Generic {

class IFileReader {
public:
    virtual ~IFileReader() = default;
    // Throws when there is no such file.
    virtual std::unique_ptr<std::istream> OpenFile(const std::string& path) = 0;
    // Null when there is none.
    virtual std::unique_ptr<std::istream> TryOpenFile(const std::string& path) = 0;
};

}

namespace Qel::Vendra {

// Opens the texts that the build wrote, and those under content/resources/. The ending ".txt" may be left out.
class ResourceReader : public Generic::IFileReader {
public:
    std::unique_ptr<std::istream> OpenFile(const std::string& path) override;
    std::unique_ptr<std::istream> TryOpenFile(const std::string& path) override;
};

namespace ScriptableObjectUtils {

// Only an editor has an asset store, so the game finds nothing.
template <class T> std::shared_ptr<T> LoadFromAsset(const std::string& /*path*/) {
    return nullptr;
}

// The record in content/resources/<path>.yaml, kept for the whole run; null when there is no such file.
template <class T> std::shared_ptr<T> LoadFromResource(const std::string& path) {
    const std::string name = "resources/" + path;
    return Platform::Content::HasDocument(name) ? Platform::Content::Load<T>(name) : nullptr;
}

}

}
