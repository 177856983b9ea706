/*
 * Moves a selected tile from the pool into the gap and then acts on whether it fits. The tiles
 * marked Last and Next describe the gap, and they are read before the selected tile is changed. A
 * fit only schedules the flight animation, while a misfit records the reason for the loss and
 * requests the game-over transition. The stage itself is not written here: GameStageSystem does
 * that when it handles the request.
 */
#include "game/systems/PlaceDominoSystem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/rx/Lifetime.h"
#include "game/ecs/extensions/GameExtensions.h"
#include "game/ecs/components/RunOutcomeComponents.h"
#include "game/systems/TileFlightSystem.h"

namespace ECS::Game::Systems {

void PlaceDominoSystem::Attach(World& world) {
    _world = &world;
    _events = &world.GetFilter<Inc<SelectedComponent>>();
    world.GetFilter<Inc<DominoComponent, PositionComponent>>();
    world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>>>();
    _next = &world.GetFilter<Inc<DominoComponent, PositionComponent, NextComponent>>();
    _last = &world.GetFilter<Inc<DominoComponent, PositionComponent, LastComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _progress = &world.GetFilter<Inc<GameDataComponent>>();
    world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>();
    world.GetFilter<Inc<InPoolComponent>>();
}

// Between 3|5 and 2|6 only 5|2 fits; 2|5 is refused although it holds the same numbers. With Empty
// on both sides every tile fits.
bool PlaceDominoSystem::Matches(DominoComponent last, DominoComponent selected, DominoComponent next) {
    return (last == DominoComponent::Empty || last.SideValueB == selected.SideValueA) &&
           (next == DominoComponent::Empty || next.SideValueA == selected.SideValueB);
}

void PlaceDominoSystem::Execute(Entity entity) {
    // In other stages the selection has no effect, and the tile keeps its pool flag and position.
    if (_stage->Count() == 0 || _stage->Get<GameStageComponent>(0).Value != EGameStage::Play) return;
    const DominoComponent selected = entity.Get<DominoComponent>();
    // A missing neighbour is treated as Empty, so that side places no demand on the tile.
    const DominoComponent last = _last->Count() > 0 ? _last->Get<DominoComponent>(0) : DominoComponent::Empty;
    const DominoComponent next = _next->Count() > 0 ? _next->Get<DominoComponent>(0) : DominoComponent::Empty;
    // The gap lies directly after the Last tile: Last at 4 gives target 5. Without one the target
    // is -2, a negative index that GapHintSystem skips.
    const int target = _last->Count() > 0 ? _last->Get<PositionComponent>(0).Value + 1 : -2;
    engine::Log::Debug(fmt::format("lastDomino.SideValueB {0} ,selectedDomino.SideValueA {1} , nextDomino.SideValueA {2} , "
                                  "selectedDomino.SideValueB {3}",
                                  last.SideValueB, selected.SideValueA, next.SideValueA, selected.SideValueB));
    Views::DominoView* view = nullptr;
    if (const auto* link = entity.TryGet<MonoLinkComponent<Views::DominoView>>()) view = link->View;

    // Removing the pool flag also matters for the result: PlayerMoveSystem counts placed tiles as
    // those taken minus those still in the pool.
    entity.Del<InPoolComponent>();
    entity.Get<Components::InTweenComponent>().Remaining = TileFlightSeconds;
    Utils::Extensions::GameExtensions::GetAndFire<PositionComponent>(entity).Value = target;
    if (Matches(last, selected, next)) {
        if (view) {
            // The animation starts a frame later, when the view may already be gone. The Ref is
            // therefore checked on arrival, and AddTo ties the callback to the view's game object.
            engine::Ref<Views::DominoView> ref(view);
            auto callback = _scheduler.NextFrame([ref] {
                if (auto* alive = ref.Get()) alive->PlaySetPositionAnimation();
            });
            engine::rx::AddTo(callback, view->GetGameObject());
        }
    } else {
        // Records what the gap asked for and what was offered, with -1 for a side that asked for
        // nothing. For 4|2 between 3|5 and 2|6 that is 5, 2, 4, 2, so only side A is wrong.
        Components::LossReasonComponent reason{Components::ELossReason::WrongTile,
                                               last == DominoComponent::Empty ? -1 : last.SideValueB,
                                               next == DominoComponent::Empty ? -1 : next.SideValueA, selected.SideValueA,
                                               selected.SideValueB};
        // The reason is stored before the stage change is raised, so it already exists when that
        // request is handled.
        _world->NewEntity().Get<Components::LossReasonComponent>() = reason;
        if (view) {
            view->SwayDominoAnimation();
            view->ShowMismatch(reason.WrongA(), reason.WrongB());
        }
        RaiseStageChange(*_world, EGameStage::EnterGameOverTransition);
    }
}

} // namespace ECS::Game::Systems
