#include "platform/data/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace Platform::Files {

namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags, mode_t mode = 0)
        : _file(file), _number(open(file.c_str(), flags | O_CLOEXEC, mode)) {
        Check(_number, "open");
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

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

}

std::string Read(const std::filesystem::path& file) {
    const Descriptor input(file, O_RDONLY);
    std::string bytes;
    char buffer[1 << 16];
    while (const size_t count = input.Read(buffer, sizeof buffer))
        bytes.append(buffer, count);
    return bytes;
}

void Replace(const std::filesystem::path& file, std::string_view bytes, Access access) {
    auto temporary = file;
    temporary += ".part";
    std::error_code ignored;
    try {
        // A leftover could have wider permissions than we want.
        std::filesystem::remove(temporary, ignored);
        const Descriptor output(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
        output.Write(bytes);
        output.Sync();
        std::filesystem::rename(temporary, file);
    } catch (...) {
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    Descriptor(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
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
