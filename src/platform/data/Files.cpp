#include "platform/data/Files.h"

#include "platform/data/Utf8.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <limits>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Files {

namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags, mode_t mode = 0)
        : _file(file), _number(open(file.c_str(), flags | O_CLOEXEC, mode)) {
        Check(_number, "open");
    }
    // One that is open already.
    struct Opened {
        int number;
    };
    Descriptor(const std::filesystem::path& file, Opened opened) : _file(file), _number(opened.number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

    struct stat Status() const {
        struct stat status {};
        Check(fstat(_number, &status), "look at");
        return status;
    }
    size_t Read(char* buffer, size_t size) const {
        return Check(TEMP_FAILURE_RETRY(read(_number, buffer, size)), "read");
    }
    void Write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(_number, bytes.data(), bytes.size())), "write"));
    }
    void Sync() const { Check(fsync(_number), "sync"); }

private:
    size_t Check(ssize_t result, const char* verb) const {
        if (const int error = errno; result < 0)
            throw std::system_error(error, std::generic_category(),
                                    std::string("Can't ") + verb + " " + _file.string());
        return static_cast<size_t>(result);
    }

    std::filesystem::path _file;
    int _number;
};

// To the end, or to one byte past the most.
std::string ReadAll(const Descriptor& input, size_t most = std::numeric_limits<size_t>::max() - 1) {
    std::string bytes;
    char buffer[1 << 16];
    while (bytes.size() <= most) {
        const size_t count = input.Read(buffer, std::min(sizeof buffer, most - bytes.size() + 1));
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    return bytes;
}

// Only a regular file of at most `most` bytes is read.
void CheckStored(const std::filesystem::path& file, const struct stat& status, size_t most) {
    const mode_t mode = status.st_mode;
    if (S_ISDIR(mode))
        throw Unreadable(file, std::errc::is_a_directory, "a folder stands there");
    if (!S_ISREG(mode))
        throw Unreadable(file, std::errc::invalid_argument,
                         fmt::format("{} stands there, not a file", S_ISFIFO(mode)  ? "a FIFO"
                                                                    : S_ISCHR(mode) ? "a character device"
                                                                    : S_ISBLK(mode) ? "a block device"
                                                                                    : "a socket"));
    if (static_cast<uintmax_t>(status.st_size) > most)
        throw Unreadable(file, std::errc::file_too_large, fmt::format("it holds more than {} bytes", most));
}

// Six letters, so that a name made from them is almost surely new.
std::string FreshLetters() {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<uint64_t> made = 0;
    uint64_t random = 0;
    if (getrandom(&random, sizeof random, GRND_NONBLOCK) != sizeof random)
        random = (static_cast<uint64_t>(getpid()) << 32) + made;
    random += made++ * 0x9e3779b97f4a7c15;
    std::string letters;
    for (int i = 0; i < 6; ++i, random /= Letters.size())
        letters += Letters[random % Letters.size()];
    return letters;
}

// The new bytes' file, of a name that nothing has: whatever a crash left is never opened, and never in the way.
std::pair<std::filesystem::path, int> MakeFresh(const std::filesystem::path& file, mode_t mode) {
    for (int attempt = 1;; ++attempt) {
        auto fresh = file;
        fresh += ".part-" + FreshLetters();
        const int number = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (number >= 0)
            return {fresh, number};
        if (const int error = errno; error != EEXIST || attempt == 100)
            throw std::system_error(error, std::generic_category(), "Can't open " + fresh.string());
    }
}

// What a crash left between making the new bytes' file and putting it in place, under this build's names and the one
// name that earlier builds used. A folder stays, as does what can't be removed: neither is in the way now.
void RemoveLeftovers(const std::filesystem::path& file) {
    const std::string part = file.filename().string() + ".part";
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(file.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if ((name == part || name.starts_with(part + "-")) &&
            (entry->is_symlink(ignored) || !entry->is_directory(ignored)))
            std::filesystem::remove(entry->path(), ignored);
    }
}

}

Unreadable::Unreadable(const std::filesystem::path& file, std::errc code, std::string why)
    : std::system_error(std::make_error_code(code), fmt::format("Can't read {}: {}", file.string(), why)),
      why(std::move(why)) {}

PastTheBound::PastTheBound(const std::filesystem::path& file, size_t size, size_t most)
    : std::system_error(std::make_error_code(std::errc::file_too_large),
                        fmt::format("Can't write {}: its {} bytes would pass the {} that it is read back with",
                                    file.string(), size, most)) {}

std::string Read(const std::filesystem::path& file, size_t most) {
    if (auto bytes = ReadStored(file, most))
        return std::move(*bytes);
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), "Can't read " + file.string());
}

std::optional<std::string> ReadStored(const std::filesystem::path& file, size_t most) {
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device may do anything.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return std::nullopt;
        throw std::system_error(error, std::generic_category(), "Can't read " + file.string());
    }
    CheckStored(file, status, most);
    // And again once open, in case something else took its place meanwhile; a FIFO then doesn't wait.
    const int number = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (number < 0) {
        const int error = errno;
        if (error == ENOENT)
            return std::nullopt;
        throw std::system_error(error, std::generic_category(), "Can't open " + file.string());
    }
    const Descriptor input(file, Descriptor::Opened{number});
    CheckStored(file, input.Status(), most);
    std::string bytes = ReadAll(input, most);
    // It grew as it was read.
    if (bytes.size() > most)
        throw Unreadable(file, std::errc::file_too_large, fmt::format("it holds more than {} bytes", most));
    return bytes;
}

void Replace(const std::filesystem::path& file, std::string_view bytes, size_t most, Access access) {
    if (bytes.size() > most)
        throw PastTheBound(file, bytes.size(), most);
    const auto [temporary, number] = MakeFresh(file, access == Access::OwnerOnly ? 0600 : 0666);
    try {
        const Descriptor output(temporary, Descriptor::Opened{number});
        output.Write(bytes);
        output.Sync();
        std::filesystem::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    Descriptor(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    RemoveLeftovers(file);
}

std::filesystem::path SetAside(const std::filesystem::path& path, std::error_code& failure) {
    std::filesystem::path aside = path.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, failure)); ++number)
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    std::filesystem::rename(path, aside, failure);
    return failure ? std::filesystem::path() : aside;
}

std::string Shown(std::string_view path) {
    if (path.size() <= LongestPath)
        return std::string(path);
    constexpr std::string_view Cut = "…";
    size_t from = path.size() - (LongestPath - Cut.size());
    // To the start of a character: no character has more than three bytes after its first, and a path that is no UTF-8
    // may end in bytes that continue none.
    for (const size_t most = std::min(from + 3, path.size()); from < most && Utf8::IsContinuation(path[from]);)
        ++from;
    if (const size_t slash = path.find('/', from); slash != path.npos)
        from = slash;
    return std::string(Cut) + std::string(path.substr(from));
}

std::string WhyNotWritable(const std::filesystem::path& folder) {
    try {
        std::filesystem::create_directories(folder);
        // A name of its own, made afresh: one that is already there, whether a link, a folder or a read-only file,
        // is never opened, so nothing outside the folder is touched and nothing left over stands in the way.
        std::string probe = (folder / ".writable-XXXXXX").string();
        const int number = mkostemp(probe.data(), O_CLOEXEC);
        if (const int error = errno; number < 0)
            throw std::system_error(error, std::generic_category(), "Can't make a file in " + folder.string());
        close(number);
        std::filesystem::remove(probe);
        return {};
    } catch (const std::exception& problem) {
        return problem.what();
    }
}

}
