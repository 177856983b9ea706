#pragma once

namespace ECS::Core::Utils::ReactiveSystem::Components {

// Reserved marker: the component T was removed. Holds no data.
template <class T>
struct EventRemoveComponent {};

} // namespace ECS::Core::Utils::ReactiveSystem::Components
