#include "game/bot/PoolTileChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/bot/LevelPlan.h"
#include "game/systems/PlaceDominoSystem.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Bot {

using namespace ECS::Game::Systems;

PoolTileChoice ChoosePoolTile(World& world, const LevelPlan& plan) {
    PoolTileChoice choice;
    auto& last = world.GetFilter<Inc<DominoComponent, PositionComponent, LastComponent>>();
    if (last.Count() == 0) return choice;
    auto& next = world.GetFilter<Inc<DominoComponent, PositionComponent, NextComponent>>();
    const DominoComponent before = last.Get<DominoComponent>(0);
    const DominoComponent after = next.Count() > 0 ? next.Get<DominoComponent>(0) : DominoComponent::Empty;
    const RulesModel::DotPair* planned = plan.TileAt(last.Get<PositionComponent>(0).Value + 1);

    auto& pool = world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>, InPoolComponent>>();
    for (uint32_t i = 0; i < pool.Count() && !(choice.Fitting && choice.NotFitting); ++i) {
        const Entity tile = pool.GetEntity(i);
        Views::DominoView* view = pool.Get<MonoLinkComponent<Views::DominoView>>(i).View;
        if (!view || !view->GetGameObject().ActiveInHierarchy() || tile.Has<DelayedDestroyComponent>()) continue;
        const DominoComponent value = tile.Get<DominoComponent>();
        if (!PlaceDominoSystem::Matches(before, value, after)) {
            if (!choice.NotFitting) choice.NotFitting = view;
        } else if (!choice.Fitting && (!planned || (value.SideValueA == planned->A && value.SideValueB == planned->B))) {
            choice.Fitting = view;
        }
    }
    return choice;
}

std::optional<glm::vec2> TileScreenPoint(const engine::Camera& camera, const Views::DominoView& tile) {
    const glm::vec3 screen = camera.WorldToScreenPoint(tile.DominoViewRoot->Position());
    if (screen.z <= 0.0f) return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

} // namespace ECS::Game::Bot
