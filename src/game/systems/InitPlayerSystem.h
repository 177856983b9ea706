#pragma once
#include "engine/di/Inject.h"
#include "game/ecs/extensions/InitMonoEntitySystem.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Consumes the character's link marker; the character keeps the walk state its view's link
// gave it (start of the track).
class InitPlayerSystem final : public Utils::Extensions::InitMonoEntitySystem<Views::PlayerView> {
public:
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

protected:
    void Init(Entity, Views::PlayerView&) override {}
};

} // namespace ECS::Game::Systems
