#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One level of a texture's mip chain, rows bottom first.
struct TextureLevel {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;
};

// An RGBA8 image held on the CPU, rows bottom first (the GL convention, so uv (0, 0) is the
// bottom-left pixel). Shared by the materials and UI images that use it; a backend uploads it
// on first use and again after MarkChanged().
class Texture {
public:
    enum class EFilter { Linear, Nearest };

    // Throws std::invalid_argument unless width and height are positive and `rgba` holds
    // width * height * 4 bytes.
    Texture(int width, int height, std::vector<uint8_t> rgba, EFilter filter = EFilter::Linear);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A white texture of one pixel: what an untextured draw samples.
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    EFilter Filter() const { return _filter; }
    const std::vector<uint8_t>& Pixels() const { return _rgba; }
    std::vector<uint8_t>& MutablePixels() { return _rgba; }
    void MarkChanged() { ++_version; }

    // Levels 1 and down to 1x1 of the mip chain (each a 2x2 box filter of the one above; level
    // 0 is Pixels()), made on the first call after a change and kept. Not synchronised: a
    // loader may call it on its own thread to spare the first frame the work, before the
    // texture is handed to the renderer.
    const std::vector<TextureLevel>& MipLevels() const;

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
    EFilter _filter;
    uint64_t _id;
    uint32_t _version = 1;
    mutable std::vector<TextureLevel> _mips;
    mutable uint32_t _mipsVersion = 0;
};

} // namespace engine
