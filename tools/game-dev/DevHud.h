#pragma once
#include "engine/render/IUiDrawSource.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Font;
}
namespace ECS::Game::Scene {
class GameSession;
}

namespace gamedev {

// The developer program's stand-in for the game's windows: the level read-out and a caption per
// stage (tap to play, the tutorial hint, level completed, game over).
class DevHud final : public engine::IUiDrawSource {
public:
    DevHud(const engine::Font& font, ECS::Game::Scene::GameSession& session) : _font(font), _session(session) {}

    engine::Camera* TargetCamera() const override { return nullptr; }
    void BuildDrawList(engine::UiDrawList& list, glm::ivec2 screenSize) override;

private:
    void Caption(engine::UiDrawList& list, glm::ivec2 screen, float y, const char* text, float size, engine::Color panel);

    const engine::Font& _font;
    ECS::Game::Scene::GameSession& _session;
    engine::TextLayoutResult _level;
    engine::TextLayoutResult _caption;
};

} // namespace gamedev
