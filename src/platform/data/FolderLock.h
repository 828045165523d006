#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace Platform {

// Keeps a data folder for one copy of the game at a time: two copies on one folder would each save over the other.
// It holds an flock(2) on the folder itself, which can be had wherever the folder can be read, whatever stands in it,
// and on a folder that can't be written too. The system lets go when the holder ends, however it ends. Earlier builds
// held the lock on the file `lock` in the folder, so that file is locked as well wherever it can be made or opened:
// a copy of either build keeps the other out. A process that the game starts inherits neither.
class FolderLock {
public:
    static constexpr const char* FileName = "lock";

    // Null when another copy holds the folder. A folder that can neither be locked nor written, as one that is missing
    // and can't be made, is held by nobody: the game saves nothing there, so no copy can spoil another's save. One that
    // can be written but not locked throws, as no copy could be kept out of it.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept
        : _folder(std::exchange(other._folder, -1)), _file(std::exchange(other._file, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(_folder, other._folder);
        std::swap(_file, other._file);
        return *this;
    }
    ~FolderLock();

private:
    FolderLock(int folder, int file) : _folder(folder), _file(file) {}

    int _folder;
    int _file;
};

}
