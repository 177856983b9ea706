#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One level of a texture's mip chain, rows bottom first, in the texture's format.
struct TextureLevel {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

// An image held on the CPU, rows bottom first (the GL convention, so uv (0, 0) is the
// bottom-left pixel). Shared by the materials and UI images that use it; a backend uploads it
// on first use and again after MarkChanged().
class Texture {
public:
    enum class EFilter { Linear, Nearest };
    // Rgba8: four bytes a pixel. Coverage8: one byte a pixel, sampled as white with that byte as
    // its alpha (glyphs, soft dots, plain white): a quarter of the memory, here and in the driver.
    enum class EFormat { Rgba8, Coverage8 };

    // Throws std::invalid_argument unless width and height are positive and `pixels` holds
    // width * height * BytesPerPixel(format) bytes.
    Texture(int width, int height, std::vector<uint8_t> pixels, EFilter filter = EFilter::Linear,
            EFormat format = EFormat::Rgba8);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A white texture of one pixel: what an untextured draw samples. Coverage and linear, like
    // the glyph atlas, so a software renderer draws text and plain shapes with one shader variant.
    static const Texture& White();

    static int BytesPerPixel(EFormat format) { return format == EFormat::Rgba8 ? 4 : 1; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    EFilter Filter() const { return _filter; }
    EFormat Format() const { return _format; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& MutablePixels() { return _pixels; }
    void MarkChanged() { ++_version; }

    // Levels 1 and down to 1x1 of the mip chain (each a 2x2 box filter of the one above; level
    // 0 is Pixels()), made on the first call after a change and kept. Not synchronised: a
    // loader may call it on its own thread to spare the first frame the work, before the
    // texture is handed to the renderer.
    const std::vector<TextureLevel>& MipLevels() const;
    // Frees the mip chain; the next MipLevels() makes it again. A backend that keeps its own
    // copy of the levels calls this once they are uploaded.
    void ReleaseMipLevels() const;

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
    EFilter _filter;
    EFormat _format;
    uint64_t _id;
    uint32_t _version = 1;
    mutable std::vector<TextureLevel> _mips;
    mutable uint32_t _mipsVersion = 0;
};

} // namespace engine
