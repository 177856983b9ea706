/*
 * Checks how a texture builds its chain of smaller levels, for four-byte colour and for one-byte
 * coverage pixels. The tests make textures from known bytes and compare the levels with averages
 * worked out by hand. Levels are kept once made, so after a write through MutablePixels a caller
 * has to use MarkChanged or ReleaseMipLevels before MipLevels shows the new pixels.
 */
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Spreads each value over red, green and blue with alpha 255, so one number describes a whole
// averaged pixel. Alpha survives averaging: (4 * 255 + 2) / 4 rounds down to 255.
std::vector<uint8_t> Gray(const std::vector<uint8_t>& values) {
    std::vector<uint8_t> rgba;
    for (uint8_t v : values) rgba.insert(rgba.end(), {v, v, v, 255});
    return rgba;
}

TEST(TextureTest, MipChainHalvesEachSideDownToOnePixel) {
    // The lists leave out the full-size level. Sides halve rounding down but stop at 1: 5x3 gives
    // 2x1, then 1x1.
    const std::vector<std::pair<glm::ivec2, std::vector<glm::ivec2>>> cases = {
        {{1, 1}, {}},
        {{4, 4}, {{2, 2}, {1, 1}}},
        {{8, 2}, {{4, 1}, {2, 1}, {1, 1}}},
        {{5, 3}, {{2, 1}, {1, 1}}},
        {{1, 6}, {{1, 3}, {1, 1}}},
    };
    for (const auto& [size, expected] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const Texture texture(size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x * size.y * 4), 9));
        const auto& levels = texture.MipLevels();
        ASSERT_EQ(levels.size(), expected.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(glm::ivec2(levels[i].Width, levels[i].Height), expected[i]);
            EXPECT_EQ(levels[i].Pixels, std::vector<uint8_t>(static_cast<size_t>(expected[i].x * expected[i].y * 4), 9));
        }
    }
}

TEST(TextureTest, MipLevelsAverageTwoByTwoBlocks) {
    const Texture square(2, 2, Gray({0, 100, 200, 255}));
    EXPECT_EQ(square.MipLevels()[0].Pixels, Gray({139})); // (0 + 100 + 200 + 255 + 2) / 4
    // One pixel wide: the column pairs with itself. Three wide: the third column is left out.
    EXPECT_EQ(Texture(1, 2, Gray({10, 30})).MipLevels()[0].Pixels, Gray({20}));
    // The single row pairs with itself: (10 + 20 + 10 + 20 + 2) / 4 = 15.
    EXPECT_EQ(Texture(3, 1, Gray({10, 20, 90})).MipLevels()[0].Pixels, Gray({15}));
}

TEST(TextureTest, CoverageHoldsOneBytePerPixel) {
    const Texture coverage(2, 2, {0, 100, 200, 255}, Texture::EFilter::Linear, Texture::EFormat::Coverage8);
    ASSERT_EQ(coverage.MipLevels().size(), 1u);
    EXPECT_EQ(coverage.MipLevels()[0].Pixels, std::vector<uint8_t>{139});
    // Sixteen bytes would fit a 2x2 RGBA image, but coverage takes four.
    EXPECT_THROW(Texture(2, 2, std::vector<uint8_t>(16), Texture::EFilter::Linear, Texture::EFormat::Coverage8),
                 std::invalid_argument);
    EXPECT_THROW(Texture(2, 2, std::vector<uint8_t>(4)), std::invalid_argument) << "four bytes a pixel by default";
    EXPECT_EQ(Texture::White().Format(), Texture::EFormat::Coverage8);
    EXPECT_EQ(Texture::White().Pixels(), std::vector<uint8_t>{255});
}

TEST(TextureTest, MipLevelsAreMadeAgainAfterAChange) {
    Texture texture(2, 1, Gray({0, 0}));
    EXPECT_EQ(texture.MipLevels()[0].Pixels, Gray({0}));
    texture.MutablePixels() = Gray({200, 100});
    EXPECT_EQ(texture.MipLevels()[0].Pixels, Gray({0})) << "kept until the change is marked";
    texture.MarkChanged();
    EXPECT_EQ(texture.MipLevels()[0].Pixels, Gray({150}));
    texture.MutablePixels() = Gray({0, 100});
    texture.ReleaseMipLevels();
    EXPECT_EQ(texture.MipLevels()[0].Pixels, Gray({50})) << "made again, from the pixels as they are, after a release";
}

} // namespace
} // namespace engine
