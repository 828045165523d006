#include "platform/data/FolderLock.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    // Not following a link, so that the lock can't be pointed at a file elsewhere; and never blocking on a FIFO.
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int file = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0600);
    // A read-only folder may still hold the file of an earlier run, and a lock needs no writing.
    if (file < 0 && (errno == EROFS || errno == EACCES))
        file = open(path.c_str(), O_RDONLY | Flags);
    if (file < 0) {
        Log::Warning("The data folder can't be kept for this copy of the game alone: {}: {}", path.string(),
                     std::strerror(errno));
        return FolderLock(-1);
    }
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int error = errno;
        close(file);
        if (error == EWOULDBLOCK)
            return std::nullopt;
        Log::Warning("The data folder can't be kept for this copy of the game alone: {}: {}", path.string(),
                     std::strerror(error));
        return FolderLock(-1);
    }
    return FolderLock(file);
}

FolderLock::~FolderLock() {
    if (_file >= 0)
        close(_file);
}

}
