/*
 * Checks a name, then reads, replaces or removes a whole file. The validators throw on failure and
 * the file operations call them first, so a failed check leaves the disk as it was. Appending,
 * prepending and truncating all go through SetFileContents, which replaces the entire text. The
 * current path is only a stored prefix: the operations use names as given, so callers join the two
 * with GetRelativeFilePath.
 */
#include "core/services/FileManager.h"

#include "platform/core/Engine.h"
#include "platform/data/Files.h"

namespace Tofkin::FileManager {

namespace fs = std::filesystem;

namespace {

// The text files of tools take some kilobytes.
constexpr size_t MostFileBytes = size_t(16) << 20;
struct State {
    std::string currentPath;
};
}

std::string GetPersistentDataPath() {
    return Platform::Engine::Current().GetOptions().dataFolder;
}

std::string GetCurrentPath() {
    return Global<State>().currentPath;
}

void SetCurrentPath(std::string path) {
    Global<State>().currentPath = std::move(path);
}

std::string GetRelativeFilePath(const std::string& fileName) {
    return GetCurrentPath() + fileName;
}

void ValidateFileName(const std::string& fileName) {
    if (!GetFileNameIsValid(fileName))
        throw std::runtime_error("Invalid file name");
}

void ValidateFileExists(const std::string& fileName) {
    if (!GetFileExists(fileName))
        throw std::runtime_error("File does not exist");
}

void ValidateFileDoesNotExist(const std::string& fileName) {
    if (GetFileExists(fileName))
        throw std::runtime_error("File already exists");
}

bool GetFileExists(const std::string& fileName) {
    // An empty name throws here instead of counting as missing. A folder of that name gives false.
    ValidateFileName(fileName);
    return fs::is_regular_file(fileName);
}

bool GetDirectoryExists(const std::string& directoryName) {
    return fs::is_directory(directoryName);
}

void CreateDirectory(const std::string& directoryName) {
    fs::create_directories(directoryName);
}

void CreateFile(const std::string& fileName) {
    ValidateFileDoesNotExist(fileName);
    // A bare name such as "a.txt" has an empty parent path; making it absolute first gives
    // CreateDirectory a real folder.
    const fs::path file = fs::absolute(fileName);
    CreateDirectory(file.parent_path());
    Platform::Files::Replace(file, "", MostFileBytes);
}

void DeleteFile(const std::string& fileName) {
    // Without this check fs::remove would just return false for a missing file.
    ValidateFileExists(fileName);
    fs::remove(fileName);
}

std::string GetFileContents(const std::string& fileName) {
    ValidateFileExists(fileName);
    return Platform::Files::Read(fileName, MostFileBytes);
}

void SetFileContents(const std::string& fileName, const std::string& fileContentsNew) {
    ValidateFileExists(fileName);
    Platform::Files::Replace(fs::absolute(fileName), fileContentsNew, MostFileBytes);
}

void AppendFileContents(const std::string& fileName, const std::string& fileContentsNew) {
    // The old text is read before the rewrite starts, so even a short addition costs a pass over
    // the whole file.
    SetFileContents(fileName, GetFileContents(fileName) + fileContentsNew);
}

void PrependFileContents(const std::string& fileName, const std::string& fileContentsNew) {
    SetFileContents(fileName, fileContentsNew + GetFileContents(fileName));
}

void TruncateFileContents(const std::string& fileName) {
    SetFileContents(fileName, "");
}

}
