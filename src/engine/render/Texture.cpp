/*
 * Holds pixels checked against their declared size and derives smaller levels from them on demand.
 * The levels are a cache tied to the version number: MipLevels rebuilds them when the versions
 * differ, and ReleaseMipLevels frees them and resets the stored version to force that.
 */
#include "engine/render/Texture.h"

#include "engine/render/ResourceId.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, EFilter filter, EFormat format)
    : _width(width), _height(height), _pixels(std::move(pixels)), _filter(filter), _format(format), _id(NextRenderResourceId()) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
    // Each factor is widened before multiplying, so a large texture does not overflow int.
    if (_pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel(format)))
        throw std::invalid_argument("texture pixel data does not match its size");
}

namespace {

TextureLevel HalveLevel(int w, int h, size_t channels, const std::vector<uint8_t>& src) {
    // Halves round down but stop at 1, so a 4x1 level is followed by 2x1 and not by an empty one.
    TextureLevel next{std::max(w / 2, 1), std::max(h / 2, 1), {}};
    next.Pixels.resize(static_cast<size_t>(next.Width) * static_cast<size_t>(next.Height) * channels);
    const size_t stride = static_cast<size_t>(w) * channels;
    uint8_t* out = next.Pixels.data();
    for (int y = 0; y < next.Height; ++y) {
        // An odd last row or column is averaged with itself.
        const uint8_t* row0 = src.data() + static_cast<size_t>(std::min(2 * y, h - 1)) * stride;
        // At height 1 this clamps to row 0, which keeps the read inside the source.
        const uint8_t* row1 = src.data() + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * stride;
        for (int x = 0; x < next.Width; ++x) {
            const size_t x0 = static_cast<size_t>(std::min(2 * x, w - 1)) * channels;
            const size_t x1 = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * channels;
            // Adding 2 before dividing by 4 rounds to nearest: 1, 1, 1 and 0 give 1 instead of 0.
            for (size_t c = 0; c < channels; ++c)
                *out++ = static_cast<uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
        }
    }
    return next;
}

} // namespace

const std::vector<TextureLevel>& Texture::MipLevels() const {
    if (_mipsVersion == _version) return _mips;
    _mips.clear();
    int levels = 0;
    // The longer side decides the count: 8x2 leads to 4x1, 2x1 and 1x1, three levels.
    for (int size = std::max(_width, _height); size > 1; size /= 2) ++levels;
    _mips.reserve(static_cast<size_t>(levels)); // `above` points into the previous level
    int w = _width, h = _height;
    const std::vector<uint8_t>* above = &_pixels;
    const auto channels = static_cast<size_t>(BytesPerPixel(_format));
    while (w > 1 || h > 1) {
        _mips.push_back(HalveLevel(w, h, channels, *above));
        w = _mips.back().Width;
        h = _mips.back().Height;
        above = &_mips.back().Pixels;
    }
    _mipsVersion = _version;
    return _mips;
}

void Texture::ReleaseMipLevels() const {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // Version 0 stands for no chain, as _version starts at 1.
    std::vector<TextureLevel>().swap(_mips);
    _mipsVersion = 0;
}

// Built on the first call and shared from then on.
const Texture& Texture::White() {
    static const Texture white(1, 1, {255}, EFilter::Linear, EFormat::Coverage8);
    return white;
}

} // namespace engine
