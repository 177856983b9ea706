#pragma once
#include <memory>
#include <vector>

namespace engine::ecs {

class World;

// A system of a Systems list. Attach runs once, before any system's first step: the system keeps
// the world and asks it for the filters it works on.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Attach(World& world) { (void)world; }
};

// A system with one step that runs once, at Systems::Init.
class IInitSystem : public virtual ISystem {
public:
    virtual void Init() = 0;
};

// A system with one step that runs in every Systems::Run.
class IRunSystem : public virtual ISystem {
public:
    virtual void Run() = 0;
};

// A system with a clean-up step, run by Systems::Destroy.
class IDestroySystem : public virtual ISystem {
public:
    virtual void Destroy() = 0;
};

// An ordered list of systems of one world. Every step runs in insertion order. The list borrows
// the systems given by reference (their owner keeps them alive until Destroy) and owns those
// given by unique_ptr. Systems are added before Init; adding later throws std::logic_error.
//
// There is no error handling: an exception from a step leaves the current pass at once (later
// systems of that pass do not run) and the list stays usable, so the next Run starts again from
// the first system.
class Systems {
public:
    explicit Systems(World& world);
    ~Systems();
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Systems& Add(ISystem& system);
    Systems& Add(std::unique_ptr<ISystem> system);
    // Appends a run step that removes T from every entity (entities left empty are destroyed).
    template <class T> Systems& OneFrame();

    // Attaches every system, then runs every init step once.
    void Init();
    void Run();
    // Runs every destroy step once; later calls do nothing.
    void Destroy();

    World& GetWorld() const { return *_world; }
    const std::vector<ISystem*>& All() const { return _all; }

private:
    template <class T> class OneFrameSystem;

    World* _world;
    std::vector<ISystem*> _all;
    std::vector<IRunSystem*> _run;
    std::vector<std::unique_ptr<ISystem>> _owned;
    bool _initialized = false;
    bool _destroyed = false;
};

} // namespace engine::ecs

#include "engine/ecs/World.h"

namespace engine::ecs {

template <class T>
class Systems::OneFrameSystem final : public IRunSystem {
public:
    void Attach(World& world) override { _world = &world; }
    void Run() override { _world->RemoveAll<T>(); }

private:
    World* _world = nullptr;
};

template <class T>
Systems& Systems::OneFrame() {
    return Add(std::make_unique<OneFrameSystem<T>>());
}

} // namespace engine::ecs
