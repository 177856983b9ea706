/*
 * Checks the PNG writer, which asks a callback for the picture one band of rows at a time. A
 * generated picture is written this way, read back with stb_image and compared byte for byte. The
 * failing cases cover the callback, the size and the path, and check that no file is left behind
 * or that the log names the path.
 */
#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

std::string TempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png")).string();
}

// Varied enough that every row filter is chosen somewhere: flat runs, gradients and noise, and
// alpha that is not all opaque.
Image Pattern(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A fixed start value and wrapping unsigned arithmetic give the same noise in every
            // run, so a failure can be repeated.
            noise = noise * 1103515245u + 12345u;
            uint8_t* p = image.Rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = y < height / 2 ? 200 : static_cast<uint8_t>(noise >> 24);
            p[2] = static_cast<uint8_t>(x * y);
            p[3] = static_cast<uint8_t>(255 - y);
        }
    return image;
}

// Rows handed out a band at a time from a whole picture, counting the calls.
PixelRows BandsOf(const Image& image, int& calls) {
    // The picture and the counter are captured by reference, so both must outlive the returned
    // function.
    return [&image, &calls](int top, int rows, Image& band) {
        ++calls;
        const size_t stride = static_cast<size_t>(image.Width) * 4;
        band.Width = image.Width;
        band.Height = rows;
        // Copies the rows from top up to, but not including, top + rows. For a width of 37 a row
        // has 148 bytes, so 7 rows from row 16 are bytes 2368 to 3403.
        band.Rgba.assign(image.Rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(top)),
                         image.Rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(top + rows)));
        return true;
    };
}

TEST(ImageTest, PictureWrittenABandAtATimeReadsBackExactly) {
    for (const auto& [width, height] : {std::pair{1, 1}, {37, 23}, {64, 16}, {5, 40}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const Image image = Pattern(width, height);
        const std::string path = TempPng("image-bands");
        int calls = 0;
        ASSERT_TRUE(WritePng(width, height, BandsOf(image, calls), path));
        // Bands have 16 rows and the last may be shorter, so the division rounds up: 23 rows take
        // 2 calls and 40 rows take 3.
        EXPECT_EQ(calls, (height + 15) / 16);
        int w = 0, h = 0, channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
        ASSERT_NE(data, nullptr) << stbi_failure_reason();
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        EXPECT_EQ(std::vector<uint8_t>(data, data + image.Rgba.size()), image.Rgba);
        stbi_image_free(data);
        std::filesystem::remove(path);
    }
}

TEST(ImageTest, RowsThatCannotBeReadOrAPathThatCannotBeWrittenLeaveNoFile) {
    const std::string path = TempPng("image-fails");
    LogCapture log;
    EXPECT_FALSE(WritePng(8, 40, [](int top, int, Image&) { return top < 16; }, path));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a half-written picture is removed";
    EXPECT_TRUE(log.Contains(path));
    EXPECT_FALSE(WritePng(8, 8, [](int, int rows, Image& band) {
        // The band is consistent in itself, 4 pixels of 4 bytes making 16 bytes a row; only its
        // width differs from the 8 asked for.
        band = {4, rows, std::vector<uint8_t>(static_cast<size_t>(16 * rows))};
        return true;
    }, path)) << "a band of the wrong width";
    EXPECT_FALSE(std::filesystem::exists(path));
    // The callback reports success, so the refusal must come from the zero width.
    EXPECT_FALSE(WritePng(0, 8, [](int, int, Image&) { return true; }, path));
    int calls = 0;
    const Image image = Pattern(4, 4);
    EXPECT_FALSE(WritePng(4, 4, BandsOf(image, calls), "/nonexistent-folder/x.png"));
    EXPECT_TRUE(log.Contains("/nonexistent-folder/x.png"));
}

} // namespace
} // namespace engine
