#pragma once
#include "engine/di/Inject.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/MarkerViews.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// While the tutorial flag is set, stops the character once it has crossed the middle of the
// tile before the current gap: the flag clears, the stage changes to Tutorial (the fader shows)
// and the character sneaks until the player taps a pool tile.
//
// The gap markers are recomputed only in the tick after a placement, so in the tick of a tap they
// still name the gap the tap has just filled. The stop is therefore not made when a tile is
// being placed into the marked gap in this tick (the gap is treated as filled, as if the tap had
// come a tick earlier), nor when a stage change is already asked for in this tick (a wrong tile's
// game-over transition keeps its retry), nor with an empty pool (nothing could end the stop; the
// character walks on into the gap and the run is lost instead).
class TutorialProcessorSystem final : public Core::IEcsUpdateSystem {
public:
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    void Attach(World& world) override;
    void Run() override;

private:
    World* _world = nullptr;
    Filter<Inc<GameDataComponent>>* _progress = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<DominoComponent, PositionComponent, LastComponent>>* _last = nullptr;
    Filter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>* _player = nullptr;
    Filter<Inc<ChangeStageComponent>>* _stageRequests = nullptr;
    Filter<Inc<InPoolComponent>>* _pool = nullptr;
    Filter<Inc<PositionComponent, EventAddComponent<PositionComponent>>>* _placing = nullptr;
};

} // namespace ECS::Game::Systems
