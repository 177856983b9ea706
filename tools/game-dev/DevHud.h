#pragma once
#include "engine/render/IUiDrawSource.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Font;
}
namespace Runtime::Composition {
class PipPathGame;
}

namespace gamedev {

// The developer program's read-out over the game's own screens: a small panel in the top-left
// corner with the level, the stage, the tutorial flag and the pool, or the scene change under
// way.
class DevHud final : public engine::IUiDrawSource {
public:
    DevHud(const engine::Font& font, Runtime::Composition::PipPathGame& game) : _font(font), _game(game) {}

    engine::Camera* TargetCamera() const override { return nullptr; }
    void BuildDrawList(engine::UiDrawList& list, glm::ivec2 screenSize) override;

private:
    const engine::Font& _font;
    Runtime::Composition::PipPathGame& _game;
    engine::TextLayoutResult _text;
};

} // namespace gamedev
