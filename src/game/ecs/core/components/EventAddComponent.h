#pragma once

namespace ECS::Core::Utils::ReactiveSystem::Components {

// Event: the component T was (re)assigned on this entity. Holds no data.
template <class T>
struct EventAddComponent {};

} // namespace ECS::Core::Utils::ReactiveSystem::Components
