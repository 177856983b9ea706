/*
 * Keeps systems in insertion order and takes them through attach, init, run and destroy. Run
 * systems are picked out once, in Add, so Run walks a ready list without casts.
 */
#include "engine/ecs/Systems.h"

#include <stdexcept>

namespace engine::ecs {

Systems::Systems(World& world) : _world(&world) {}

Systems::~Systems() = default;

Systems& Systems::Add(ISystem& system) {
    if (_initialized) throw std::logic_error("Systems cannot be added after Init");
    _all.push_back(&system);
    if (auto* run = dynamic_cast<IRunSystem*>(&system)) _run.push_back(run);
    return *this;
}

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    if (!system) throw std::invalid_argument("System is null");
    // The borrowing overload goes first: if it throws after Init, the unique_ptr still owns the
    // system and frees it.
    Add(*system);
    _owned.push_back(std::move(system));
    return *this;
}

void Systems::Init() {
    if (_initialized) return;
    // Set before the passes, so Init called from a step returns at once.
    _initialized = true;
    for (ISystem* system : _all) system->Attach(*_world);
    for (ISystem* system : _all)
        if (auto* init = dynamic_cast<IInitSystem*>(system)) init->Init();
}

void Systems::Run() {
    if (!_initialized) throw std::logic_error("Systems must be initialised before Run");
    if (_destroyed) return;
    for (IRunSystem* system : _run) system->Run();
}

void Systems::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    for (ISystem* system : _all)
        if (auto* destroy = dynamic_cast<IDestroySystem*>(system)) destroy->Destroy();
}

} // namespace engine::ecs
