#pragma once
#include <cstdint>
#include <functional>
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

// Fills `band` with rows [top, top + rows) of a picture, top row first, RGBA8; false when it cannot.
using PixelRows = std::function<bool(int top, int rows, Image& band)>;

// Writes a width x height picture as PNG, asking `rows` for a few rows at a time: a frame is
// written without a copy of it whole, here or in the encoder (a 1280x720 frame would cost about
// 9 MB of peak memory: the pixels, their filtered rows and the compressed stream).
bool WritePng(int width, int height, const PixelRows& rows, const std::string& path);

} // namespace engine
