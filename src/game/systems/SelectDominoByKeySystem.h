#pragma once
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "game/ecs/components/track/PoolCursorComponent.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

// The pool played from the keyboard or a gamepad, in the stages GameStart, Play and Tutorial
// while a gap lies ahead and the run is not paused. The tiles count from the start of the pool
// row (its slot order), 1 to 9:
// - Left and Right (d-pad) move a cursor along the row; the tile under it is shown lifted (its
//   view's highlight). The first press puts the cursor on the first tile.
// - Enter, Space or A choose the tile under the cursor.
// - A digit key puts the cursor on that tile, which stays lifted for HoldSeconds and is chosen
//   then (a digit beyond the row does nothing).
// A chosen tile loses its highlight and is chosen as a tap would choose it (ChoosePoolTile). The
// cursor keeps its place; when the row gets shorter it moves back to the last tile.
class SelectDominoByKeySystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<engine::Input&, engine::Time&, engine::di::SignalBus&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    static constexpr float HoldSeconds = 0.12f;

    SelectDominoByKeySystem(engine::Input& input, engine::Time& time, engine::di::SignalBus& signals)
        : _input(input), _time(time), _signals(signals) {}

    void Attach(World& world) override;
    void Run() override;

private:
    // The pool tiles in row order.
    const std::vector<Entity>& Row();
    PoolCursorComponent& Cursor();
    void Highlight(PoolCursorComponent& cursor, Entity tile);

    engine::Input& _input;
    engine::Time& _time;
    engine::di::SignalBus& _signals;
    World* _world = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoView>, InPoolComponent>, Exc<DelayedDestroyComponent>>* _pool = nullptr;
    Filter<Inc<PoolCursorComponent>>* _cursor = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<DominoComponent, LastComponent>>* _last = nullptr;
    std::vector<Entity> _row;
};

} // namespace ECS::Game::Systems
