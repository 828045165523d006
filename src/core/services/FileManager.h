#pragma once

#include "platform/Platform.h"

// Whole UTF-8 text files, for tools. An empty name, a missing file and one that is in the way throw std::runtime_error;
// whatever else the system refuses reaches the caller too.
namespace Tofkin::FileManager {

std::string GetPersistentDataPath();

// A prefix for file names; no separator is added after it.
std::string GetCurrentPath();
void SetCurrentPath(std::string path);
std::string GetRelativeFilePath(const std::string& fileName);

inline bool GetFileNameIsValid(const std::string& fileName) {
    return !fileName.empty();
}
void ValidateFileName(const std::string& fileName);
void ValidateFileExists(const std::string& fileName);
void ValidateFileDoesNotExist(const std::string& fileName);
bool GetFileExists(const std::string& fileName);
bool GetDirectoryExists(const std::string& directoryName);

// Both make any missing folders.
void CreateDirectory(const std::string& directoryName);
void CreateFile(const std::string& fileName);

// For these the file must exist.
void DeleteFile(const std::string& fileName);
std::string GetFileContents(const std::string& fileName);
void SetFileContents(const std::string& fileName, const std::string& fileContentsNew);
void AppendFileContents(const std::string& fileName, const std::string& fileContentsNew);
void PrependFileContents(const std::string& fileName, const std::string& fileContentsNew);
void TruncateFileContents(const std::string& fileName);

}
