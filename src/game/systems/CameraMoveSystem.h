/*
 * Declares an update step that finds the camera and the character through two filters and reads
 * the shift from the configuration, keeping no position of its own.
 */
#pragma once
#include "engine/di/Inject.h"
#include "game/config/IGameConfig.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/MarkerViews.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Keeps the camera rig at CameraShift from the character, following it along z only.
class CameraMoveSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<Runtime::DataBase::General::GameCFG::IGameConfig&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    explicit CameraMoveSystem(Runtime::DataBase::General::GameCFG::IGameConfig& config) : _config(config) {}

    void Attach(World& world) override {
        // Run uses both filter pointers without a null check, so Attach has to come before the
        // first Run.
        _camera = &world.GetFilter<Inc<MonoLinkComponent<Views::CameraView>>>();
        _player = &world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>>>();
    }
    void Run() override;

private:
    // Held by reference, so the configuration must outlive this system; the shift is read again on
    // each run.
    Runtime::DataBase::General::GameCFG::IGameConfig& _config;
    Filter<Inc<MonoLinkComponent<Views::CameraView>>>* _camera = nullptr;
    Filter<Inc<MonoLinkComponent<Views::PlayerView>>>* _player = nullptr;
};

} // namespace ECS::Game::Systems
