#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Read, ReadStored and Replace throw std::system_error, naming the file.
namespace Platform::Files {

std::string Read(const std::filesystem::path& file);

// A file that the game keeps in the player's data folder, or nothing when none is there. Only a regular file of at
// most `most` bytes is read, directly or through a link: a folder, a FIFO, a device or a socket in its place, or a
// larger file, is an unreadable file and throws, and nothing but a regular file is ever opened, so reading never waits
// on a writer or fills memory from an endless device.
std::optional<std::string> ReadStored(const std::filesystem::path& file, size_t most);

enum class Access { Everyone, OwnerOnly };

// Replaces the file atomically and syncs it: after a crash or on a full disk it holds the old bytes or the new. The new
// bytes are written under a fresh name beside it, so that nothing left there by a crash stands in the way, and those
// that a crash left are removed where they can be.
void Replace(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

// Whether files can be made in the folder, which is made if it is missing: a file of a new name is made there and
// removed again.
// Empty when they can; otherwise what stands in the way.
std::string WhyNotWritable(const std::filesystem::path& folder);

}
