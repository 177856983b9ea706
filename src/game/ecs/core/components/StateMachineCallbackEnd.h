#pragma once

namespace ECS::Core::Utils::ReactiveSystem::Components {

// Reserved marker: an animation state of T ended. Holds no data.
template <class T>
struct StateMachineCallbackEnd {};

} // namespace ECS::Core::Utils::ReactiveSystem::Components
