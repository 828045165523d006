#include "platform/data/FolderLock.h"

#include "platform/core/Log.h"
#include "platform/data/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace {

enum class Locked { Yes, ByAnother, Not };

// Closes the descriptor unless it is locked.
Locked Lock(int& descriptor, int& error) {
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        error = errno;
        close(std::exchange(descriptor, -1));
        return error == EWOULDBLOCK ? Locked::ByAnother : Locked::Not;
    }
    return Locked::Yes;
}

}

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    // Through a link, as a data folder moved elsewhere may be reached by one.
    int folderError = 0;
    int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0)
        folderError = errno;
    else if (Lock(held, folderError) == Locked::ByAnother)
        return std::nullopt;

    const std::filesystem::path path = folder / FileName;
    // Not following a link, so that the lock can't be pointed at a file elsewhere; and never blocking on a FIFO.
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int file = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0600);
    // A read-only folder may still hold the file of an earlier run, and a lock needs no writing.
    if (file < 0 && (errno == EROFS || errno == EACCES))
        file = open(path.c_str(), O_RDONLY | Flags);
    int fileError = file < 0 ? errno : 0;
    if (file >= 0 && Lock(file, fileError) == Locked::ByAnother) {
        if (held >= 0)
            close(held);
        return std::nullopt;
    }
    if (file < 0)
        Log::Warning("A copy of an earlier build of the game isn't kept out of the data folder: {}: {}", path.string(),
                     std::strerror(fileError));
    if (held >= 0 || file >= 0)
        return FolderLock(held, file);

    const std::string why = fmt::format("The data folder can't be kept for this copy of the game alone: {}: {}",
                                        folder.string(), std::strerror(folderError));
    if (Files::WhyNotWritable(folder).empty())
        throw std::runtime_error(why);
    Log::Warning("{}; nothing can be saved there either", why);
    return FolderLock(-1, -1);
}

FolderLock::~FolderLock() {
    if (_folder >= 0)
        close(_folder);
    if (_file >= 0)
        close(_file);
}

}
