/*
 * Looks for a text in the generated folder and in the authored resources, and hands back the first
 * one it finds as a stream over its contents in memory.
 */
#include "base/tools/resources/ResourceReader.h"

#include "platform/core/Engine.h"
#include "platform/data/Shipped.h"

#include <sstream>

namespace Qel::Vendra {

std::unique_ptr<std::istream> ResourceReader::OpenFile(const std::string& path) {
    auto reader = TryOpenFile(path);
    if (!reader)
        throw std::runtime_error("Text Asset didn't load properly! " + path);
    return reader;
}

std::unique_ptr<std::istream> ResourceReader::TryOpenFile(const std::string& path) {
    const auto generated = Platform::Engine::Current().GetOptions().shareFolder / "generated";
    // For "a" the order is generated "a", authored "a", generated "a.txt", authored "a.txt", so an
    // exact name beats one with the ending added.
    for (const std::string& name : {path, path + ".txt"}) {
        // This refuses a path that would lead out of either folder.
        const auto authored = Platform::Content::PathOf((std::filesystem::path("resources") / name).string());
        for (const auto& file : {generated / name, authored})
            if (std::filesystem::is_regular_file(file) || Platform::Shipped::Expected(file))
                return std::make_unique<std::istringstream>(Platform::Shipped::Read(file));
    }
    return nullptr;
}

}
