#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Pixels in memory: four bytes each (red, green, blue, straight alpha), in rows from the top down.
struct Bitmap {
    Bitmap() = default;
    // All transparent.
    Bitmap(int width, int height);

    // Reads PNG or JPEG; nothing for any other bytes, or for a picture too large to draw.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // Reads the QOI files that the build bakes, which decode three times as fast as PNG. Only the game's own files
    // come here: what may have been downloaded goes to Decode.
    static std::optional<Bitmap> DecodeBaked(std::string_view bytes);
    // Throws when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;
    // The bytes of a PNG file.
    std::string EncodePng() const;

    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}
