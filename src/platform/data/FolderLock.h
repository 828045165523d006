#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace Platform {

// Keeps a data folder for one copy of the game at a time: two copies on one folder would each save over the other.
// It holds an flock(2) on the file `lock` in the folder, which the system lets go when the holder ends, however it
// ends; the file itself stays, and holds nothing. A process that the game starts doesn't inherit it.
class FolderLock {
public:
    static constexpr const char* FileName = "lock";

    // Null when another copy holds the folder. A folder where the file can't be made or opened, as a read-only one
    // without it, is held by nobody: the game saves nothing there, so no copy can spoil another's save.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept : _file(std::exchange(other._file, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(_file, other._file);
        return *this;
    }
    ~FolderLock();

private:
    explicit FolderLock(int file) : _file(file) {}

    int _file;
};

}
