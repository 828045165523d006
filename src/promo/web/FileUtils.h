#pragma once

#include "platform/render/Picture.h"

#include <filesystem>

// The cache of downloaded popup files: flat, without an index, and kept for ever. The save lies outside its folder.
namespace CrossPromo::Utility::FileUtils {

// The place of a server's file, by the last name of its path. Throws DataError when that is not a file's name.
std::filesystem::path ConstructCacheFilePath(std::string_view filePath);

// Nothing when there is no such file, or when what stands there can't be read, which is logged.
std::optional<std::string> TryLoadFile(const std::filesystem::path& filePath);
// A folder that stands where a file is to be saved would make every save there fail, at every start: it is moved aside
// whole, once, as NAME.unreadable (or NAME.unreadable-2, and so on), which is logged. Nothing of it is removed.
void ClearPlaceFor(const std::filesystem::path& filePath);
// All or nothing; a failure is logged. A folder in the way is first moved aside.
void TrySaveFile(const std::filesystem::path& filePath, std::string_view bytes);

// Both are empty unless the bytes are a PNG or a JPEG.
Platform::Picture LoadSprite(std::string_view bytes);
Platform::Picture TryLoadTexture(const std::filesystem::path& filePath);
// As a PNG; a failure is logged. A folder in the way is first moved aside.
void TrySaveTexture(const std::filesystem::path& filePath, const Platform::Picture& texture);

}
