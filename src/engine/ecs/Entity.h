#pragma once
#include <cstdint>
#include <limits>

namespace engine::ecs {

class World;

// A light handle to an entity of a world: the slot index plus the generation of that slot. A
// slot is reused only with a new generation, so a handle kept past its entity's destruction reads
// as dead (IsAlive false) and never reaches the entity that took the slot later.
//
// The handle borrows its world: it must not be used after the world itself is deleted. Using a
// handle after World::Destroy is safe (it reads as dead).
class Entity {
public:
    static constexpr uint32_t NullIndex = std::numeric_limits<uint32_t>::max();

    Entity() = default;

    // The null entity (what look-ups answer when they find nothing).
    static Entity Null() { return {}; }

    bool IsNull() const { return _world == nullptr; }
    bool IsAlive() const;

    // Adds T (default-initialised) if missing and answers the entity's T. Throws
    // std::invalid_argument on a null or dead handle. The reference stays valid until a T is
    // removed from any entity of the world (removal compacts the storage) or the world is
    // destroyed.
    template <class T> T& Get() const;
    // Answers the entity's T, or null when it has none (or the handle is dead). Never adds.
    template <class T> T* TryGet() const;
    template <class T> bool Has() const;
    // Removes T if present; an entity that loses its last component is destroyed. No effect on a
    // dead handle.
    template <class T> void Del() const;
    // Removes every component and frees the slot. No effect on a dead handle.
    void Destroy() const;

    World* GetWorld() const { return _world; }
    uint32_t Index() const { return _index; }
    uint32_t Generation() const { return _generation; }

    bool operator==(const Entity&) const = default;

private:
    friend class World;
    friend class FilterBase;
    Entity(World* world, uint32_t index, uint32_t generation)
        : _world(world), _index(index), _generation(generation) {}

    World* _world = nullptr;
    uint32_t _index = NullIndex;
    uint32_t _generation = 0;
};

} // namespace engine::ecs
