#pragma once

namespace ECS::Core::Utils::ReactiveSystem::Components {

// Reserved marker: an animation state of T started. Holds no data.
template <class T>
struct StateMachineCallbackStart {};

} // namespace ECS::Core::Utils::ReactiveSystem::Components
