#pragma once
#include "engine/ecs/Systems.h"

namespace ECS::Core {

// Marks a per-frame system of the game; the main loop collects the systems by it.
class IEcsUpdateSystem : public virtual engine::ecs::IRunSystem {};

} // namespace ECS::Core
