#include "support/InTheWay.h"

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace InTheWay {

namespace {

bool SetImmutable(const std::filesystem::path& path, bool on) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    int flags = 0;
    bool set = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = set && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return set;
}

}

Fifo::Fifo(const std::filesystem::path& path) : _path(path) {
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "Can't make a FIFO at " + path.string());
    // Opening the writing end succeeds only while a reader has the other end open.
    _writer = std::thread([this] {
        while (!_done) {
            // Once the reader has put a file in its place, that is opened instead.
            if (const int end = open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC); end >= 0) {
                struct stat status {};
                _opened = _opened || (fstat(end, &status) == 0 && S_ISFIFO(status.st_mode));
                close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

Fifo::~Fifo() {
    _done = true;
    _writer.join();
}

Immutable::Immutable(const std::filesystem::path& path) : _path(path), _set(SetImmutable(path, true)) {}

Immutable::~Immutable() {
    if (_set)
        SetImmutable(_path, false);
}

DiskFull::DiskFull() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    _limit = limit.rlim_cur;
    // A write past the limit would otherwise end the process.
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::system_error(errno, std::generic_category(), "Can't limit the size of files");
}

DiskFull::~DiskFull() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(_limit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, _signal);
}

void MakeSparse(const std::filesystem::path& path, uintmax_t size) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0 || ftruncate(file, static_cast<off_t>(size)) != 0)
        throw std::system_error(errno, std::generic_category(), "Can't make " + path.string());
    close(file);
}

}
