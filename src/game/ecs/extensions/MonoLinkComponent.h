#pragma once

namespace ECS::Utils::Extensions {

// The scene view of type T that shows this entity (borrowed: the scene owns the view).
template <class T>
struct MonoLinkComponent {
    T* View = nullptr;
};

} // namespace ECS::Utils::Extensions
