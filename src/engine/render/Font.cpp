#include "engine/render/Font.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STBTT_STATIC
#define STBRP_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {

std::vector<unsigned char> ReadFontFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || !std::filesystem::is_regular_file(path, ec)) throw std::runtime_error(fmt::format("Cannot open font {}", path));
    std::vector<unsigned char> data(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) data.clear();
    stbtt_fontinfo info;
    if (data.empty() || stbtt_GetNumberOfFonts(data.data()) < 1 || !stbtt_InitFont(&info, data.data(), 0))
        throw std::runtime_error(fmt::format("Cannot read font {}: not a TrueType font", path));
    return data;
}

// Punctuation beyond Latin-1 that game texts commonly use.
constexpr int ExtraCodepoints[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122};
constexpr int ExtraCount = static_cast<int>(std::size(ExtraCodepoints));

std::string BoldSibling(const std::string& path) {
    std::filesystem::path p(path);
    std::filesystem::path bold = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    return std::filesystem::exists(bold, ec) ? bold.string() : std::string();
}

} // namespace

std::unique_ptr<Font> Font::Load(const std::string& path, float basePixelSize, const std::string& boldPath) {
    if (!(basePixelSize >= 4.0f && basePixelSize <= 256.0f)) throw std::invalid_argument("font size out of range");
    std::unique_ptr<Font> font(new Font());
    font->_path = path;
    font->_baseSize = basePixelSize;

    std::vector<unsigned char> faces[2];
    faces[0] = ReadFontFile(path);
    const std::string bold = boldPath.empty() ? BoldSibling(path) : boldPath;
    font->_realBold = !bold.empty();
    faces[1] = font->_realBold ? ReadFontFile(bold) : faces[0];

    stbtt_fontinfo info;
    stbtt_InitFont(&info, faces[0].data(), 0);
    const float scale = stbtt_ScaleForPixelHeight(&info, basePixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->_ascent = static_cast<float>(ascent) * scale;
    font->_descent = static_cast<float>(descent) * scale;
    font->_lineGap = static_cast<float>(gap) * scale;
    int glyphIndex[AsciiCount];
    for (int a = 0; a < AsciiCount; ++a) glyphIndex[a] = stbtt_FindGlyphIndex(&info, a + 32);
    for (int a = 0; a < AsciiCount; ++a)
        for (int b = 0; b < AsciiCount; ++b)
            font->_kerning[a][b] = static_cast<float>(stbtt_GetGlyphKernAdvance(&info, glyphIndex[a], glyphIndex[b])) * scale;

    // Grow the atlas, a square or twice as wide as high, until both faces fit: the smaller the
    // atlas, the less the first frame spends uploading it.
    for (int step = 0; step < 7; ++step) {
        const int width = 512 << ((step + 1) / 2), height = 512 << (step / 2);
        std::vector<unsigned char> coverage(static_cast<size_t>(width) * static_cast<size_t>(height));
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), width, height, 0, 1, nullptr)) break;
        stbtt_PackSetOversampling(&pack, 1, 1);
        std::vector<stbtt_packedchar> packed[2][3];
        bool ok = true;
        for (int face = 0; face < 2 && ok; ++face) {
            packed[face][0].resize(AsciiCount);
            packed[face][1].resize(96);
            packed[face][2].resize(ExtraCount);
            stbtt_pack_range ranges[3] = {};
            ranges[0] = {basePixelSize, 32, nullptr, AsciiCount, packed[face][0].data(), 0, 0};
            ranges[1] = {basePixelSize, 160, nullptr, 96, packed[face][1].data(), 0, 0};
            ranges[2] = {basePixelSize, 0, const_cast<int*>(ExtraCodepoints), ExtraCount, packed[face][2].data(), 0, 0};
            ok = stbtt_PackFontRanges(&pack, faces[face].data(), 0, ranges, 3) != 0;
        }
        stbtt_PackEnd(&pack);
        if (!ok) continue;

        // The packer fills rows from the top: the rows below its lowest glyph are left out of the
        // texture, here and in the driver (the game's two faces fill 297 of 512). A multiple of
        // 64 rows keeps the 2x2 blocks of the first six mip levels where they were in the full
        // height, so mipmapped text samples the same values.
        int usedRows = 0;
        for (const auto& face : packed)
            for (const auto& range : face)
                for (const stbtt_packedchar& c : range) usedRows = std::max(usedRows, static_cast<int>(c.y1) + 1);
        const int rows = std::min(height, (usedRows + 63) / 64 * 64);
        coverage.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));

        const glm::vec2 inv(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(rows));
        auto toGlyph = [&](const stbtt_packedchar& c) {
            // The atlas is stored bottom row first, so v runs from the bottom.
            Glyph g;
            g.Min = {c.xoff, -c.yoff2};
            g.Max = {c.xoff2, -c.yoff};
            g.UvMin = {static_cast<float>(c.x0) * inv.x, 1.0f - static_cast<float>(c.y1) * inv.y};
            g.UvMax = {static_cast<float>(c.x1) * inv.x, 1.0f - static_cast<float>(c.y0) * inv.y};
            g.Advance = c.xadvance;
            return g;
        };
        for (int face = 0; face < 2; ++face) {
            for (int i = 0; i < AsciiCount; ++i) font->_latin[face][32 + i] = toGlyph(packed[face][0][static_cast<size_t>(i)]);
            for (int i = 0; i < 96; ++i) font->_latin[face][160 + i] = toGlyph(packed[face][1][static_cast<size_t>(i)]);
            for (int i = 0; i < ExtraCount; ++i)
                font->_extra[face][static_cast<char32_t>(ExtraCodepoints[i])] = toGlyph(packed[face][2][static_cast<size_t>(i)]);
            for (int c = 0; c < 32; ++c) font->_latin[face][c] = font->_latin[face][static_cast<unsigned char>('?')];
            for (int c = 128; c < 160; ++c) font->_latin[face][c] = font->_latin[face][static_cast<unsigned char>('?')];
        }
        // The packer writes top row first; the texture is bottom row first. One byte a pixel:
        // the glyphs are white, their coverage is the alpha.
        const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(rows);
        for (size_t y = 0; y < h / 2; ++y)
            std::swap_ranges(coverage.begin() + static_cast<std::ptrdiff_t>(y * w), coverage.begin() + static_cast<std::ptrdiff_t>((y + 1) * w),
                             coverage.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w));
        coverage.shrink_to_fit();
        font->_atlas = std::make_unique<Texture>(width, rows, std::move(coverage), Texture::EFilter::Linear,
                                                 Texture::EFormat::Coverage8);
        font->_atlas->MipLevels(); // here, on the loading thread, rather than at the first frame
        return font;
    }
    throw std::runtime_error(fmt::format("Cannot build the glyph atlas of {}", path));
}

const Glyph& Font::GetGlyph(char32_t codepoint, bool bold) const {
    const int face = bold ? 1 : 0;
    if (codepoint < 256) return _latin[face][codepoint];
    const auto it = _extra[face].find(codepoint);
    return it != _extra[face].end() ? it->second : _latin[face][static_cast<unsigned char>('?')];
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (left < 32 || left >= 128 || right < 32 || right >= 128) return 0.0f;
    return _kerning[left - 32][right - 32];
}

} // namespace engine
