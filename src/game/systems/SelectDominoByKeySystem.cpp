/*
 * Lets the keyboard or gamepad pick pool tiles through a cursor kept in a component. Each tick Run
 * rebuilds the row, moves the cursor, lifts the tile under it and then decides whether that tile
 * is chosen. HoldSeconds in the cursor tells the two ways of choosing apart: zero or more means a
 * digit is counting down, below zero means submit decides.
 */
#include "game/systems/SelectDominoByKeySystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/systems/PoolTileSelection.h"

namespace ECS::Game::Systems {

namespace {

// Gives null for a null or dead entity, so a highlighted tile may vanish between ticks without
// harm.
Views::DominoView* ViewOf(Entity tile) {
    if (tile.IsNull() || !tile.IsAlive()) return nullptr;
    const auto* link = tile.TryGet<MonoLinkComponent<Views::DominoView>>();
    return link ? link->View : nullptr;
}

// The tile's place in the pool row: its slot's place among the row's slots.
int RowPlace(Entity tile) {
    const Views::DominoView* view = ViewOf(tile);
    // A tile without a slot gets 1048576, which sorts it behind tiles with ordinary slot indices.
    if (!view || !view->PoolContainer) return 1 << 20;
    return view->PoolContainer->GetTransform().GetSiblingIndex();
}

} // namespace

void SelectDominoByKeySystem::Attach(World& world) {
    _world = &world;
    _pool = &world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>, InPoolComponent>, Exc<DelayedDestroyComponent>>();
    _cursor = &world.GetFilter<Inc<PoolCursorComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _last = &world.GetFilter<Inc<DominoComponent, LastComponent>>();
}

// The result refers to a member that the next call refills, so it must not be kept across calls.
const std::vector<Entity>& SelectDominoByKeySystem::Row() {
    _row.clear();
    for (uint32_t i = 0; i < _pool->Count(); ++i) _row.push_back(_pool->GetEntity(i));
    std::stable_sort(_row.begin(), _row.end(), [](Entity a, Entity b) { return RowPlace(a) < RowPlace(b); });
    return _row;
}

PoolCursorComponent& SelectDominoByKeySystem::Cursor() {
    if (_cursor->Count() == 0) return _world->NewEntity().Get<PoolCursorComponent>();
    return _cursor->Get<PoolCursorComponent>(0);
}

void SelectDominoByKeySystem::Highlight(PoolCursorComponent& cursor, Entity tile) {
    if (cursor.Highlighted == tile) return;
    if (Views::DominoView* old = ViewOf(cursor.Highlighted)) old->SetHighlight(false);
    // The old tile is lowered before the new one is stored, so one tile at most is lifted through
    // this cursor.
    cursor.Highlighted = tile;
    if (Views::DominoView* view = ViewOf(tile)) view->SetHighlight(true);
}

void SelectDominoByKeySystem::Run() {
    using engine::ENavigation;
    if (_stage->Count() == 0 || IsRunPaused(*_world)) return;
    const EGameStage stage = _stage->Get<GameStageComponent>(0).Value;
    if (stage != EGameStage::GameStart && stage != EGameStage::Play && stage != EGameStage::Tutorial) return;
    const int digit = _input.DigitDown();
    const bool left = _input.GetNavigationDown(ENavigation::Left), right = _input.GetNavigationDown(ENavigation::Right);
    const bool submit = _input.GetNavigationDown(ENavigation::Submit);
    // Submit alone does not create the cursor, as there is no tile under it yet.
    if (_cursor->Count() == 0 && digit == 0 && !left && !right) return; // the keyboard is not in use

    PoolCursorComponent& cursor = Cursor();
    const std::vector<Entity>& row = Row();
    const int count = static_cast<int>(row.size());
    if (count == 0 || _last->Count() == 0) {
        // A countdown under way is cancelled here, so it cannot choose a tile once a gap appears
        // again.
        cursor.HoldSeconds = -1.0f;
        Highlight(cursor, Entity::Null());
        return;
    }
    if (digit > 0 && digit <= count) {
        cursor.Slot = digit - 1;
        cursor.HoldSeconds = HoldSeconds;
    } else if (left || right) {
        // From slot 2, right gives 3 and left gives 1; both together leave 2. A negative slot
        // means no place yet and becomes 0.
        cursor.Slot = cursor.Slot < 0 ? 0 : cursor.Slot + (right ? 1 : 0) - (left ? 1 : 0);
        cursor.HoldSeconds = -1.0f;
    }
    if (cursor.Slot < 0) return;
    cursor.Slot = std::clamp(cursor.Slot, 0, count - 1);
    const Entity tile = row[static_cast<size_t>(cursor.Slot)];
    Highlight(cursor, tile);

    bool choose = submit && cursor.HoldSeconds < 0.0f;
    // The countdown starts on the tick after the digit. With ticks of 0.05 s, 0.12 falls to 0.07,
    // 0.02 and then below zero, and the tile is chosen on the third.
    if (cursor.HoldSeconds >= 0.0f && digit == 0) {
        cursor.HoldSeconds -= _time.DeltaTime();
        choose = cursor.HoldSeconds <= 0.0f;
    }
    if (!choose) return;
    // Cleared before the flying test, so a choice that comes too early is dropped, not queued.
    cursor.HoldSeconds = -1.0f;
    // One tile per landing, as for a tap.
    if (IsTileFlying(*_world)) return;
    Highlight(cursor, Entity::Null());
    ChoosePoolTile(*_world, tile, _signals);
}

} // namespace ECS::Game::Systems
