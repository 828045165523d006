/*
 * Lays things in the way of code that reads and writes files, and makes writes fail, using Linux
 * calls that hold even for root. The classes act in their constructors and undo it in their
 * destructors, so each effect lasts for a scope. What is laid at a path, a FIFO included, stays
 * there for the test to remove.
 */
#include "support/InTheWay.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace InTheWay {

namespace {

// Changes one bit and writes the other flags back as they were. False when the path can't be
// opened, its file system keeps no such flags, or the caller may not set them.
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
        // Tries about every 5 milliseconds, so a reader waiting in its open is let go after about
        // that long.
        while (!_done) {
            // Once the reader has put a file in its place, that is opened instead.
            if (const int end = open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC); end >= 0) {
                // A regular file opens for writing without a reader, so only a FIFO counts as
                // opened. Closing this end then gives the reader its end of file.
                struct stat status {};
                _opened = _opened || (fstat(end, &status) == 0 && S_ISFIFO(status.st_mode));
                close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

Fifo::~Fifo() {
    // The thread uses the fields of this object, so it has to be joined before they go. That takes
    // about one sleep at most.
    _done = true;
    _writer.join();
}

Immutable::Immutable(const std::filesystem::path& path) : _path(path), _flagged(SetImmutable(path, true)) {
    // A read-only mount of a path over itself can't be written, and can't be renamed or replaced while it is mounted.
    _mounted = !_flagged && mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
    // Linux ignores the read-only flag when a bind mount is first made, so it takes this second
    // call. If that fails, the writable mount is taken off again and the object reads as false.
    if (_mounted && mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        umount2(path.c_str(), MNT_DETACH);
        _mounted = false;
    }
}

Immutable::~Immutable() {
    if (_flagged)
        SetImmutable(_path, false);
    // Detaching works even while something still has a file open under the mount.
    if (_mounted)
        umount2(_path.c_str(), MNT_DETACH);
}

int RunAgainAsRootOfItsOwn() {
    static constexpr const char* Inside = "TOFKIN_TEST_OWN_NAMESPACE";
    // The command below sets this variable for the new process, which so knows not to start
    // another.
    if (std::getenv(Inside))
        return -1;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is read here, because within the command /proc/self/exe would name whichever
    // program looks at it.
    const std::string command =
        fmt::format("{}=1 unshare --user --map-root-user --mount '{}' --gtest_filter='{}.{}'", Inside,
                    std::filesystem::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name());
    const int status = std::system(command.c_str());
    // A plain exit with 1 gives 1, and an end by signal 9 gives 128 + 9 = 137, so a crash isn't
    // taken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

DiskFull::DiskFull() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    _limit = limit.rlim_cur;
    // A write past the limit would otherwise end the process.
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, as any process may raise it again up to the hard one. At
    // zero, writing even a byte to a regular file fails with EFBIG, while pipes and terminals
    // still work.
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
    // ftruncate sets the length without writing data, so the file reads as zeros but holds no
    // blocks for them.
    if (file < 0 || ftruncate(file, static_cast<off_t>(size)) != 0)
        throw std::system_error(errno, std::generic_category(), "Can't make " + path.string());
    close(file);
}

std::vector<Obstacle> Obstacles(std::optional<Fifo>& fifo) {
    // The first entry keeps a reference to `fifo`, which must outlive the list. The last is 65 <<
    // 20 = 68157440 bytes, one megabyte past the bound.
    return {
        {"a FIFO", [&](const std::filesystem::path& file) { fifo.emplace(file); }},
        {"a link to an endless device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inside"); },
         true},
        // The game reads no file of more than 64 MB.
        {"a file larger than the game reads", [](const std::filesystem::path& file) { MakeSparse(file, 65 << 20); }},
    };
}

}
