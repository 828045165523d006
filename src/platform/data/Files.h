#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Read and Replace throw std::system_error, naming the file.
namespace Platform::Files {

std::string Read(const std::filesystem::path& file);

enum class Access { Everyone, OwnerOnly };

// Replaces the file atomically and syncs it: after a crash or on a full disk it holds the old bytes or the new.
void Replace(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

// Whether files can be made in the folder, which is made if it is missing: a file of a new name is made there and
// removed again.
// Empty when they can; otherwise what stands in the way.
std::string WhyNotWritable(const std::filesystem::path& folder);

}
