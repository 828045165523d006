#pragma once

#include "platform/data/Files.h"

// The whole of a file that the test made, or that the game wrote for it. The game reads each of its files within a
// bound that fits that file; a test reads what it knows to be small.
inline std::string ReadFile(const std::filesystem::path& file) {
    return Platform::Files::Read(file, size_t(1) << 30);
}
