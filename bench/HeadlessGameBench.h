#pragma once
// What the game benchmarks do with a headless game: tick its main loop by hand, and hold a level
// in Play with the clock stopped.
#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/platform/Application.h"
#include "game/ecs/EcsInstaller.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/SystemsCommon.h"
#include "shell/Composition/HeadlessGame.h"

namespace PipPathBench {

// The game scene's main loop, to be ticked by hand.
inline engine::di::ITickable& GameMainLoop(Runtime::Composition::HeadlessGame& game) {
    for (engine::di::ITickable* tickable : game.Game().GameContainer()->ResolveAll<engine::di::ITickable>())
        if (dynamic_cast<ECS::EcsMainLoop*>(tickable)) return *tickable;
    throw std::runtime_error("no main loop in the game context");
}

// Play with the clock stopped: every system does its per-frame work, nothing moves on.
inline void FreezeInPlay(Runtime::Composition::HeadlessGame& game) {
    using ECS::Game::Components::GameDataComponent;
    ECS::Utils::Extensions::EcsExtensions::GetEntity<GameDataComponent>(*game.World())
        .Get<GameDataComponent>()
        .ValueGameData.IsTutorialMode = false;
    ECS::Game::Systems::RaiseStageChange(*game.World(), ECS::Game::Components::EGameStage::Play);
    game.App().GetTime().SetTimeScale(0.0f);
    game.Frames(1);
}

} // namespace PipPathBench
