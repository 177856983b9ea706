#pragma once
#include "engine/core/Behaviour.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "shell/Helpers/GizmoRenderableManager.h"

namespace Runtime::Helpers {

// Forwards the debug-drawing pass (a developer tool's callback; the game never runs it) to its
// context's manager.
class GizmoRenderer final : public engine::Behaviour {
public:
    void Construct(GizmoRenderableManager& manager) { _manager = &manager; }
    void OnDrawGizmos() {
        if (_manager) _manager->OnDrawGizmos();
    }

private:
    GizmoRenderableManager* _manager = nullptr;
};

// Forwards the immediate-mode GUI pass to its context's manager.
class GuiRenderer final : public engine::Behaviour {
public:
    void Construct(GuiRenderableManager& manager) { _manager = &manager; }
    void OnGui() {
        if (_manager) _manager->OnGui();
    }

private:
    GuiRenderableManager* _manager = nullptr;
};

// Reports the end of each fixed (physics) step; the owner of the physics stepping fires it.
using FixedStepEvents = engine::rx::Subject<engine::rx::Unit>;

// From its start and for as long as it exists: after each fixed step, OnLateFixed on the manager.
class LateFixedUpdate final : public engine::Behaviour {
public:
    void Construct(LateFixedManager& manager, FixedStepEvents& fixedSteps) {
        _manager = &manager;
        _fixedSteps = &fixedSteps;
    }
    void Start() override {
        if (!_fixedSteps) return;
        _subscription = _fixedSteps->Subscribe([this](const engine::rx::Unit&) {
            if (_manager) _manager->OnLateFixed();
        });
    }
    void OnDestroy() override {
        if (_subscription) _subscription->Dispose();
    }
    ~LateFixedUpdate() override {
        if (_subscription) _subscription->Dispose();
    }

private:
    LateFixedManager* _manager = nullptr;
    FixedStepEvents* _fixedSteps = nullptr;
    engine::rx::DisposablePtr _subscription;
};

} // namespace Runtime::Helpers
