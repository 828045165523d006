#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Both functions throw std::system_error, naming the file.
namespace Platform::Files {

std::string Read(const std::filesystem::path& file);

enum class Access { Everyone, OwnerOnly };

// Replaces the file atomically and syncs it: after a crash or on a full disk it holds the old bytes or the new.
void Replace(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

}
