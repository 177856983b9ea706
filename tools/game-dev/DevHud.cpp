/*
 * Draws one line of game state in a panel, read afresh from the game on each call. The text is
 * settled first, with the states that have nothing to read handled before the full read-out. Panel
 * and text are then sized to the screen and added to the list.
 */
#include "DevHud.h"

#include <fmt/format.h>

#include "engine/ecs/World.h"
#include "engine/render/UiDrawList.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "shell/Composition/PipPathGame.h"

namespace gamedev {

using ECS::Game::Components::GameDataComponent;
using namespace ECS::Utils::Extensions::EcsExtensions;

void DevHud::BuildDrawList(engine::UiDrawList& list, glm::ivec2 screen) {
    std::string text;
    engine::ecs::World* world = _game.GameWorld();
    // Without a world this stays a null entity. The tests below check the world before using it,
    // so the last branch has a world, progress data and a stage.
    const auto progress = world ? GetEntity<GameDataComponent>(*world) : engine::ecs::Entity{};
    if (_game.BlackScreenShown()) {
        text = "scene change";
    } else if (!world || progress.IsNull() || GetEntity<ECS::Game::Components::GameStageComponent>(*world).IsNull()) {
        text = "no game scene";
    } else {
        const auto& data = progress.Get<GameDataComponent>();
        const char* stage = StageName(GetGameStageType(*world));
        const uint32_t pool = world->GetFilter<engine::ecs::Inc<ECS::Game::Systems::InPoolComponent>>().Count();
        // A stage without a name shows as "?".
        text = fmt::format("level index {} | {} | pool {}{}", data.ReferenceGameData.CurrentLevelIndex->Value(), stage ? stage : "?",
                           pool, data.ValueGameData.IsTutorialMode ? " | tutorial" : "");
    }
    // Sizes are written for a height of 1280: at 720 the scale is 0.5625 and the text size about
    // 12.4. The panel's right edge follows the width instead, at 62 % of it.
    const float scale = static_cast<float>(screen.y) / 1280.0f;
    const float h = static_cast<float>(screen.y), w = static_cast<float>(screen.x);
    const engine::Rect box{{8.0f * scale, h - 190.0f * scale}, {w * 0.62f, h - 150.0f * scale}};
    list.AddRoundedRect(box, 10.0f * scale, {0.0f, 0.0f, 0.0f, 0.55f});
    engine::LayoutText(_font, text,
                       {.Size = 22.0f * scale, .Color = engine::Colors::White, .Align = engine::ETextAlign::Left,
                        .VerticalAlign = engine::ETextVerticalAlign::Middle},
                       box.Size() - glm::vec2(16.0f * scale, 0.0f), _text);
    // The layout is 16 scaled units narrower than the panel and shifted by 8, which leaves equal
    // margins left and right.
    list.AddText(_font, _text, box.Min + glm::vec2(8.0f * scale, 0.0f));
}

} // namespace gamedev
