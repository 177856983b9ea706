#include "DevHud.h"

#include <fmt/format.h>

#include "engine/render/UiDrawList.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/scene/GameSession.h"

namespace gamedev {

using ECS::Game::Components::EGameStage;
using ECS::Game::Components::GameDataComponent;
using namespace ECS::Utils::Extensions::EcsExtensions;

void DevHud::Caption(engine::UiDrawList& list, glm::ivec2 screen, float y, const char* text, float size, engine::Color panel) {
    const float w = static_cast<float>(screen.x);
    const float scale = static_cast<float>(screen.y) / 1280.0f;
    const float height = size * scale * 1.9f;
    const engine::Rect box{{w * 0.08f, y - height * 0.5f}, {w * 0.92f, y + height * 0.5f}};
    list.AddRoundedRect(box, height * 0.3f, panel);
    engine::LayoutText(_font, text,
                       {.Size = size * scale, .Color = engine::Colors::White, .Align = engine::ETextAlign::Center,
                        .VerticalAlign = engine::ETextVerticalAlign::Middle, .Bold = true},
                       box.Size(), _caption);
    list.AddText(_font, _caption, box.Min);
}

void DevHud::BuildDrawList(engine::UiDrawList& list, glm::ivec2 screen) {
    auto* world = _session.World();
    if (!world || GetEntity<ECS::Game::Components::GameStageComponent>(*world).IsNull()) return;
    const auto progress = GetEntity<GameDataComponent>(*world);
    if (progress.IsNull()) return;
    const int level = progress.Get<GameDataComponent>().ReferenceGameData.CurrentLevelIndex->Value();
    const float h = static_cast<float>(screen.y), w = static_cast<float>(screen.x);
    const float scale = h / 1280.0f;

    const engine::Rect badge{{w * 0.5f - 150.0f * scale, h - 120.0f * scale}, {w * 0.5f + 150.0f * scale, h - 40.0f * scale}};
    list.AddRoundedRect(badge, 36.0f * scale, {0.1f, 0.13f, 0.25f, 0.78f});
    engine::LayoutText(_font, fmt::format("LEVEL {}", level + 1),
                       {.Size = 46.0f * scale, .Color = {1.0f, 0.86f, 0.3f, 1.0f}, .Align = engine::ETextAlign::Center,
                        .VerticalAlign = engine::ETextVerticalAlign::Middle, .Bold = true},
                       badge.Size(), _level);
    list.AddText(_font, _level, badge.Min);

    switch (GetGameStageType(*world)) {
    case EGameStage::GameStart:
        Caption(list, screen, h * 0.62f, "Tap a tile to start!", 44.0f, {0.13f, 0.55f, 0.95f, 0.88f});
        break;
    case EGameStage::Tutorial:
        Caption(list, screen, h * 0.62f, "Tap the tile that fits the gap", 40.0f, {0.95f, 0.55f, 0.1f, 0.92f});
        break;
    case EGameStage::LevelCompleted:
        // The level index has already moved on to the next level.
        Caption(list, screen, h * 0.70f, fmt::format("Level {} complete!", (level + 8) % 9 + 1).c_str(), 52.0f,
                {0.1f, 0.7f, 0.42f, 0.92f});
        Caption(list, screen, h * 0.60f, "Next level", 40.0f, {0.13f, 0.55f, 0.95f, 0.92f});
        break;
    case EGameStage::GameOver:
        Caption(list, screen, h * 0.70f, "Oops! The path broke", 48.0f, {0.85f, 0.25f, 0.3f, 0.92f});
        Caption(list, screen, h * 0.60f, "Retry", 44.0f, {0.13f, 0.55f, 0.95f, 0.92f});
        break;
    default: break;
    }
}

} // namespace gamedev
