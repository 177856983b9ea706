#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, top row first (the order of image files).
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    // Pixel (x, y) counted from the top-left; throws std::out_of_range outside the image.
    const uint8_t* At(int x, int y) const;
};

// Writes the image as PNG. On failure logs an error naming the path and answers false.
bool WritePng(const Image& image, const std::string& path);

} // namespace engine
