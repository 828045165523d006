#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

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

// Sets the flag that keeps a file or folder from being changed, renamed or removed, even by root, and clears it at the
// end. False where the file system has no such flag: the test then says that it can't try that case.
class Immutable {
public:
    explicit Immutable(const std::filesystem::path& path);
    Immutable(const Immutable&) = delete;
    ~Immutable();

    explicit operator bool() const { return _set; }

private:
    std::filesystem::path _path;
    bool _set = false;
};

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

}
