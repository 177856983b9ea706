/*
 * Moves the character along the track by an index and a progress within that tile, both kept in
 * PlayerComponent. In GameStart the character is only placed; in Play each run advances the
 * progress and, at the end of a tile, looks at the next index to step on, lose or complete the
 * level. CompleteLevel gathers the result, clears the pool, sends the character to the finish,
 * then updates coins and level index before requesting a save and the new stage. That order
 * matters, because the result describes the level just finished.
 */
#include "game/systems/PlayerMoveSystem.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include <algorithm>

#include "game/config/ConfigsExtensions.h"
#include "game/ecs/components/RunOutcomeComponents.h"
#include "game/ecs/components/events/SaveGameDataEventComponent.h"
#include "game/rules-model/WalkRules.h"

namespace ECS::Game::Systems {

using Runtime::DataBase::General::GameCFG::ConfigsExtensions;

void PlayerMoveSystem::Attach(World& world) {
    _world = &world;
    _player = &world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>();
    _pool = &world.GetFilter<Inc<InPoolComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _tiles = &world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>, DominoComponent, PositionComponent>>();
    _finish = &world.GetFilter<Inc<MonoLinkComponent<Views::FinishView>>>();
    _progress = &world.GetFilter<Inc<GameDataComponent>>();
    _runtime = &world.GetFilter<Inc<RuntimeDataComponent>>();
}

// A linear search that returns the first tile at the index, or a null entity. The finish shares an
// index with the last tile but has no DominoView link, so it is never returned.
Entity PlayerMoveSystem::TileAt(int index) const {
    const uint32_t count = _tiles->Count();
    for (uint32_t k = 0; k < count; ++k)
        if (_tiles->Get<PositionComponent>(k).Value == index) return _tiles->GetEntity(k);
    return Entity::Null();
}

// When no tile has this index, the character keeps its current transform.
void PlayerMoveSystem::PlaceOn(int index, float progress, Views::PlayerView& view) {
    const Entity tile = TileAt(index);
    if (tile.IsNull()) return;
    if (auto* tileView = tile.Get<MonoLinkComponent<Views::DominoView>>().View) tileView->PlacePlayer(view.GetTransform(), progress);
}

void PlayerMoveSystem::Run() {
    if (_player->Count() == 0 || _stage->Count() == 0) return;
    Views::PlayerView* view = _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View;
    if (!view) return;
    const EGameStage stage = _stage->Get<GameStageComponent>(0).Value;
    // Placing the character on every run keeps it in line with the state GameStageSystem resets
    // for this stage.
    if (stage == EGameStage::GameStart) {
        const PlayerComponent player = _player->Get<PlayerComponent>(0);
        PlaceOn(player.CurrentDominoPositionIndex, player.OvercomeProgress, *view);
        return;
    }
    if (stage != EGameStage::Play) return;

    if (_progress->Count() == 0) throw std::logic_error("[PlayerMoveSystem] No progress entity");
    const int levelIndex = _progress->Get<GameDataComponent>(0).ReferenceGameData.CurrentLevelIndex->Value();
    const auto* level = ConfigsExtensions::GetConfig(_config.LevelConfigs(), levelIndex);
    if (!level) throw std::out_of_range("[PlayerMoveSystem] No level configuration for index " + std::to_string(levelIndex));

    int i = _player->Get<PlayerComponent>(0).CurrentDominoPositionIndex;
    float t = _player->Get<PlayerComponent>(0).OvercomeProgress;
    // The speed depends on the index and progress from before this step, so it must be computed
    // before t is advanced.
    const float speed = RulesModel::WalkSpeedAt(level->PlayerMoveSpeed, i, t);
    t = RulesModel::AdvanceProgress(t, speed, _time.DeltaTime());
    _player->Get<PlayerComponent>(0).OvercomeProgress = t;
    if (t >= 1.0f) {
        const Entity next = TileAt(i + 1);
        // No tile after the current one means that the track has been walked to its end, which
        // completes the level just as a Finish value does.
        if (next.IsNull()) {
            CompleteLevel(*view);
        } else {
            const DominoComponent domino = next.Get<DominoComponent>();
            // An unfilled place ends the run. The index is not advanced, so the character stays on
            // the last real tile.
            if (domino == DominoComponent::Empty) {
                _world->NewEntity().Get<Components::LossReasonComponent>().Reason = Components::ELossReason::EmptyGap;
                RaiseStageChange(*_world, EGameStage::EnterGameOverTransition);
            } else if (domino == DominoComponent::Finish) {
                CompleteLevel(*view);
            } else {
                // The overshoot is dropped, not carried over: at index 4 with t at 1.02, the
                // character continues at index 5 with 0, not 0.02. At most one tile is crossed per
                // run, however long the frame was.
                t = 0.0f;
                i += 1;
                _player->Get<PlayerComponent>(0) = PlayerComponent{i, t};
            }
        }
    }
    // Uses the local i and t, which already include a step onto the next tile made above.
    PlaceOn(i, t, *view);
    view->OnWalk();
}

void PlayerMoveSystem::CompleteLevel(Views::PlayerView& view) {
    Components::LevelResultComponent result;
    if (_runtime->Count() > 0)
        result.TilesPlaced = _runtime->Get<RuntimeDataComponent>(0).TakenFromPoolThisLevel - static_cast<int>(_pool->Count());
    if (_progress->Count() > 0) result.LevelIndex = _progress->Get<GameDataComponent>(0).ReferenceGameData.CurrentLevelIndex->Value();
    // The modulo wraps past the last level: with a LevelCount of 10, index 9 is followed by 0. The
    // stored index is advanced the same way further down.
    result.NextLevelIndex = (result.LevelIndex + 1) % LevelCount;
    if (const auto* next = ConfigsExtensions::GetConfig(_config.LevelConfigs(), result.NextLevelIndex)) {
        const auto& elements = next->LevelElements;
        // Adds up the empty places between fixed tiles: positions 0, 3 and 4 give 2 + 0 = 2.
        // Places before the first tile are not counted, and max keeps a repeated position from
        // subtracting one.
        for (size_t k = 1; k < elements.size(); ++k) result.NextGaps += std::max(0, elements[k].Position - elements[k - 1].Position - 1);
    }
    _world->NewEntity().Get<Components::LevelResultComponent>() = result;
    DestroyAllDelayed(*_pool);
    // The character walks up to the chest and the lid opens on arrival; the stage changes now.
    Views::FinishView* finish = _finish->Count() > 0 ? _finish->Get<MonoLinkComponent<Views::FinishView>>(0).View : nullptr;
    if (finish) {
        // The walk ends after ChestWalkSeconds, so the callback holds a Ref and opens the chest
        // only if its view still exists.
        engine::Ref<Views::FinishView> chest(finish);
        view.WalkTo(finish->ApproachPoint(), ChestWalkSeconds, [chest] {
            if (auto* alive = chest.Get()) alive->OnFinish();
        });
    } else {
        view.OnDance();
    }
    engine::Log::Debug("LEVEL_COMPLETED");
    if (_progress->Count() > 0) {
        auto& references = _progress->Get<GameDataComponent>(0).ReferenceGameData;
        if (_runtime->Count() > 0) {
            const auto& run = _runtime->Get<RuntimeDataComponent>(0);
            const float earned = static_cast<float>(run.CoinsEarnedThisRun);
            // Only the surplus over the coins earned in the run is added: 25 coins at a multiplier
            // of 1.5 give 37.5 - 25 = 12.5, which the cast cuts to 12. A multiplier of 1 adds
            // nothing.
            const int bonus = static_cast<int>(run.CurrentCoinsMultiplier * earned - earned);
            references.Coins->SetValue(references.Coins->Value() + bonus);
        }
        references.CurrentLevelIndex->SetValue(references.CurrentLevelIndex->Value() + 1);
        if (references.CurrentLevelIndex->Value() >= LevelCount) references.CurrentLevelIndex->SetValue(0);
    }
    // Requested after the coins and the level index have been set, so that the save can include
    // both.
    _world->NewEntity().Get<Components::Events::SaveGameDataEventComponent>();
    RaiseStageChange(*_world, EGameStage::LevelCompleted);
}

} // namespace ECS::Game::Systems
