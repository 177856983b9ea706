/*
 * Declares three one-method interfaces and, for each, a manager that runs a pass over the objects
 * of that kind. A manager hands its injected list and priorities to a PriorityDispatch, which
 * sorts them once at construction. Each later pass calls the objects in that fixed order and ends
 * at the first one that throws.
 */
#pragma once
#include <vector>

#include "engine/di/Inject.h"
#include "shell/Helpers/PriorityDispatch.h"

namespace Runtime::Helpers {

class IGizmoRenderable {
public:
    virtual ~IGizmoRenderable() = default;
    virtual void GizmoRender() = 0;
};

class ILateFixed {
public:
    virtual ~ILateFixed() = default;
    virtual void LateFixed() = 0;
};

// Objects drawn by an immediate-mode debug GUI pass.
class IGuiRenderable {
public:
    virtual ~IGuiRenderable() = default;
    virtual void GuiRender() = 0;
};

// The debug-drawing renderables of a context, in priority order (see PriorityDispatch).
class GizmoRenderableManager {
public:
    using Inject = engine::di::Args<std::vector<IGizmoRenderable*>, TypePriorities<IGizmoRenderable>*>;
    // A null priorities pointer gives every object priority 0, which keeps the list's order. With
    // objects at 5, none and -1, the pass runs -1, then the unlisted one as 0, then 5. Null
    // entries are dropped.
    GizmoRenderableManager(std::vector<IGizmoRenderable*> renderables, TypePriorities<IGizmoRenderable>* priorities)
        : _dispatch(std::move(renderables), priorities, "GizmoRenderableManager") {}

    // The string only names the operation in the error raised when an object throws.
    void OnDrawGizmos() { _dispatch.Dispatch([](IGizmoRenderable& r) { r.GizmoRender(); }, "GizmoRender"); }
    const std::vector<IGizmoRenderable*>& Renderables() const { return _dispatch.Objects(); }

private:
    // Holds borrowed pointers, so the objects must still exist at every pass.
    PriorityDispatch<IGizmoRenderable> _dispatch;
};

// The late-fixed-step objects of a context, in priority order.
class LateFixedManager {
public:
    using Inject = engine::di::Args<std::vector<ILateFixed*>, TypePriorities<ILateFixed>*>;
    // Throws ContainerError when one object matches pairs with different values, such as 1 and 2,
    // so a conflict shows when the manager is made and not during a step.
    LateFixedManager(std::vector<ILateFixed*> objects, TypePriorities<ILateFixed>* priorities)
        : _dispatch(std::move(objects), priorities, "LateFixedManager") {}

    void OnLateFixed() { _dispatch.Dispatch([](ILateFixed& o) { o.LateFixed(); }, "LateFixed"); }
    const std::vector<ILateFixed*>& Objects() const { return _dispatch.Objects(); }

private:
    PriorityDispatch<ILateFixed> _dispatch;
};

// The immediate-mode GUI renderables of a context, in priority order.
class GuiRenderableManager {
public:
    using Inject = engine::di::Args<std::vector<IGuiRenderable*>, TypePriorities<IGuiRenderable>*>;
    GuiRenderableManager(std::vector<IGuiRenderable*> renderables, TypePriorities<IGuiRenderable>* priorities)
        : _dispatch(std::move(renderables), priorities, "GuiRenderableManager") {}

    void OnGui() { _dispatch.Dispatch([](IGuiRenderable& r) { r.GuiRender(); }, "GuiRender"); }

private:
    PriorityDispatch<IGuiRenderable> _dispatch;
};

} // namespace Runtime::Helpers
