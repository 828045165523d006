#pragma once

#include "platform/data/Files.h"

// The game reads and writes each of its files within a bound that fits that file; a test reads and writes what it
// knows to be small.
inline constexpr size_t MostTestBytes = size_t(1) << 30;

// The whole of a file that the test made, or that the game wrote for it.
inline std::string ReadFile(const std::filesystem::path& file) {
    return Platform::Files::Read(file, MostTestBytes);
}

// A file that the test lays in the game's way, replaced as the game replaces its own.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    Platform::Files::Replace(file, bytes, MostTestBytes);
}
