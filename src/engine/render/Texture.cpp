#include "engine/render/Texture.h"

#include "engine/render/ResourceId.h"

#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, EFilter filter)
    : _width(width), _height(height), _rgba(std::move(rgba)), _filter(filter), _id(NextRenderResourceId()) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
    if (_rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("texture pixel data does not match its size");
}

const Texture& Texture::White() {
    static const Texture white(1, 1, {255, 255, 255, 255}, EFilter::Nearest);
    return white;
}

} // namespace engine
