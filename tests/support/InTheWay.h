#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

// What may stand where the game keeps a file: a child's computer may have anything in its data folder.
namespace InTheWay {

// A FIFO at the path. A reader that opens it would wait for a writer for good; this one lets it go at once, with an end
// of file, and remembers it, so that a test of a reader that opens it fails rather than hangs.
class Fifo {
public:
    explicit Fifo(const std::filesystem::path& path);
    Fifo(const Fifo&) = delete;
    ~Fifo();

    bool WasOpened() const { return _opened; }

private:
    std::filesystem::path _path;
    std::atomic<bool> _opened = false;
    std::atomic<bool> _done = false;
    std::thread _writer;
};

// Keeps a file or folder from being changed, renamed or removed, even by root, and lets it go at the end: by the flag
// that says so, or, where the file system has none, by mounting it read-only over itself. False where neither can be
// had, as for a user who isn't root: RunAgainAsRootOfItsOwn then tries the case.
class Immutable {
public:
    explicit Immutable(const std::filesystem::path& path);
    Immutable(const Immutable&) = delete;
    ~Immutable();

    explicit operator bool() const { return _flagged || _mounted; }

private:
    std::filesystem::path _path;
    bool _flagged = false;
    bool _mounted = false;
};

// Runs the test that is running once more, in a process of its own that is root of a user and mount namespace of its
// own, where a path can always be made immutable and nothing outside is touched. Gives that run's exit status, and -1
// inside such a run, where it would only go round.
int RunAgainAsRootOfItsOwn();

// Until it ends, no file can grow, as on a full disk, whoever the test runs as.
class DiskFull {
public:
    DiskFull();
    DiskFull(const DiskFull&) = delete;
    ~DiskFull();

private:
    unsigned long long _limit;
    void (*_signal)(int);
};

// A file of that many bytes that takes no room on the disk.
void MakeSparse(const std::filesystem::path& path, uintmax_t size);

// What may stand in place of a file, laid where nothing is yet.
struct Obstacle {
    const char* name;
    std::function<void(const std::filesystem::path&)> lay;
    bool isFolder = false;
};
// A FIFO, held in `fifo`; a link to an endless device; a folder; and a file larger than any that the game reads.
std::vector<Obstacle> Obstacles(std::optional<Fifo>& fifo);

}
