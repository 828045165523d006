/*
 * Keeps downloaded files and pictures in the app's folder, and reads them back. A storage error
 * while loading counts as a missing file, and one while saving is only logged, so callers carry on
 * without the cache. Both save functions first clear a folder out of the file's place, then
 * replace the file.
 */
#include "promo/web/FileUtils.h"

#include "platform/Platform.h"
#include "platform/data/Files.h"
#include "platform/device/App.h"
#include "platform/net/Net.h"
#include "platform/render/Texture.h"

namespace CrossPromo::Utility::FileUtils {

namespace {

void LogFailure(const std::exception& problem) {
    Log::Error("#FileUtils# Fail to save file: {}", problem.what());
}

}

std::filesystem::path ConstructCacheFilePath(std::string_view filePath) {
    // "ads/img/a.png" gives "a.png". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // so the whole text is the name. Paths with the same last part share one cached file.
    const std::string_view name = filePath.substr(filePath.rfind('/') + 1);
    // An empty or dotted name would mean the folder itself or its parent, and a null character
    // could cut the name short.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != name.npos)
        throw Platform::DataError("#FileUtils# The server's path doesn't end in a file name");
    return Platform::App::FilesFolder() / name;
}

std::optional<std::string> TryLoadFile(const std::filesystem::path& filePath) {
    try {
        return Platform::Files::ReadStored(filePath, Platform::Net::LargestDownload);
    } catch (const std::system_error& problem) {
        Log::Warning("#FileUtils# The cached file is fetched anew: {}", problem.what());
        return std::nullopt;
    }
}

void ClearPlaceFor(const std::filesystem::path& filePath) {
    // A path that ends in no file's name means the folder itself.
    const std::filesystem::path name = filePath.filename();
    std::error_code failure;
    // symlink_status doesn't follow links, so a link to a folder isn't moved. A status that can't
    // be read also ends here.
    if (name.empty() || name == "." || name == ".." ||
        !std::filesystem::is_directory(std::filesystem::symlink_status(filePath, failure)))
        return;
    const std::filesystem::path aside = Platform::Files::SetAside(filePath, failure);
    if (failure)
        Log::Error("#FileUtils# A folder stands in place of the file {}, and can't be moved aside: {}",
                   filePath.string(), failure.message());
    else
        Log::Warning("#FileUtils# A folder stood in place of the file {}; it is kept as {}", filePath.string(),
                     aside.string());
}

void TrySaveFile(const std::filesystem::path& filePath, std::string_view bytes) {
    try {
        ClearPlaceFor(filePath);
        Platform::Files::Replace(filePath, bytes, Platform::Net::LargestDownload);
    } catch (const std::system_error& problem) {
        LogFailure(problem);
    }
}

Platform::Picture LoadSprite(std::string_view bytes) {
    return Platform::Picture::Decode(bytes);
}

// Gives an empty picture when the file can't be read, so callers test the result.
Platform::Picture TryLoadTexture(const std::filesystem::path& filePath) {
    const auto bytes = TryLoadFile(filePath);
    return bytes ? LoadSprite(*bytes) : Platform::Picture();
}

void TrySaveTexture(const std::filesystem::path& filePath, const Platform::Picture& texture) {
    if (!texture)
        throw std::invalid_argument("There is no picture to save");
    // Replaced as every other file is, so that nothing a crash left beside it stands in the way.
    try {
        ClearPlaceFor(filePath);
        // Reading and encoding the texture can fail too, hence the wider catch; std::system_error
        // derives from std::runtime_error, so storage errors are still covered.
        Platform::Files::Replace(filePath, texture.GetTexture()->Read().EncodePng(), Platform::Net::LargestDownload);
    } catch (const std::runtime_error& problem) {
        LogFailure(problem);
    }
}

}
