#pragma once
#include "engine/di/SignalBus.h"
#include "game/systems/SystemsCommon.h"

namespace ECS::Game::Systems {

// What choosing a pool tile means, by a tap or by a key: the tile gets its SelectedComponent
// (PlaceDominoSystem judges it in the same tick); the first choice of a level starts play (the
// stage becomes Play at once, the change is asked for and SignalOpenUi hides the tap-to-play
// element); a choice during the tutorial stop ends the tutorial and resumes play.
void ChoosePoolTile(World& world, Entity tile, engine::di::SignalBus& signals);

// Whether the run is paused (the stage entity holds a PausedComponent).
bool IsRunPaused(World& world);
// A placed tile is still flying to its gap: no pool tile is taken until it lands.
bool IsTileFlying(World& world);

} // namespace ECS::Game::Systems
