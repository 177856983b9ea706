#pragma once
#include <cstdint>
#include <vector>

namespace engine {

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

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
    EFilter _filter;
    uint64_t _id;
    uint32_t _version = 1;
};

} // namespace engine
