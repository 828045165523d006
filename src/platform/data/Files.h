#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files. Read, ReadStored and Replace throw std::system_error, naming the file.
//
// Every file that the game reads, its own or one that it keeps, is read by Read or ReadStored, each with a bound that
// fits it. Only a regular file of at most `most` bytes is read, directly or through a link: a folder, a FIFO, a device
// or a socket in its place, or a larger file, is an unreadable file and throws Unreadable, and nothing but a regular
// file is ever opened, so reading never waits on a writer or fills memory from an endless device.
namespace Platform::Files {

// What stands in the way of reading a file that is there.
struct Unreadable : std::system_error {
    Unreadable(const std::filesystem::path& file, std::errc code, std::string why);

    // As "a FIFO stands there, not a file", or "it holds more than 1024 bytes".
    std::string why;
};

// Bytes that Replace refuses, since they would pass the bound that their file is read back with.
struct PastTheBound : std::system_error {
    PastTheBound(const std::filesystem::path& file, size_t size, size_t most);
};

std::string Read(const std::filesystem::path& file, size_t most);
// A file that the game keeps in the player's data folder, or nothing when none is there.
std::optional<std::string> ReadStored(const std::filesystem::path& file, size_t most);

enum class Access { Everyone, OwnerOnly };

// Replaces the file atomically and syncs it: after a crash or on a full disk it holds the old bytes or the new. The new
// bytes are written under a fresh name beside it, so that nothing left there by a crash stands in the way, and those
// that a crash left are removed where they can be.
//
// `most` is the bound that the file is read back with: bytes that pass it are never written, since they would read as
// unreadable, and the old file stays as it was: that throws PastTheBound.
void Replace(const std::filesystem::path& file, std::string_view bytes, size_t most, Access access = Access::Everyone);

// Moves what stands at `path`, a file or a folder, aside whole, under the first of PATH.unreadable, PATH.unreadable-2
// and so on at which nothing stands, not even a link, and gives that name. Nothing of it is removed. On failure it
// sets `failure` and gives an empty path.
std::filesystem::path SetAside(const std::filesystem::path& path, std::error_code& failure);

// The longest path that the system takes, in bytes; no path in use comes near it.
constexpr size_t LongestPath = 4096;
// A path, or a path and what follows it, as a person is shown it: whole, or where it is longer than LongestPath, its
// end after "…", from a slash where it can, so that it still names the file.
std::string Shown(std::string_view path);

// Whether files can be made in the folder, which is made if it is missing: a file of a new name is made there and
// removed again.
// Empty when they can; otherwise what stands in the way.
std::string WhyNotWritable(const std::filesystem::path& folder);

}
