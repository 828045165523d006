#pragma once

#include <filesystem>

// A file of the checkout, such as a recording under tests/ or a tool under tools/, found from any working folder. The
// test targets name the checkout when they are built; the game itself never looks there.
inline std::filesystem::path CheckoutFile(const std::filesystem::path& relative) {
    return std::filesystem::path(TOFKIN_CHECKOUT) / relative;
}
