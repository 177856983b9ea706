/*
 * Turns bindings into objects and runs the lifecycle of those objects. Bindings are recorded while
 * the container is open; a resolve looks up contract and id here, then in the ancestors, and
 * Produce builds the object or returns the existing one. Start closes the binding list, creates
 * the eager objects, calls Initialize and gathers what Tick will run; Dispose tears down children
 * first, then the own objects from newest to oldest. Impl::Objects owns what was produced, while
 * Binding::Single is a raw shortcut to it. A build stack shared by the containers of a thread
 * serves cycle detection and error texts.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/detail/TypedKey.h"

namespace engine::di {

namespace {

// One registered binding. It is held by unique_ptr so that references to it, as in Produce and the
// build stack, survive growth of the list when a factory adds bindings before Start.
struct Binding {
    std::vector<detail::ContractCast> Contracts; // Cast stays null until a source is set
    bool IncludeSelf = false;
    Id Identifier;
    std::optional<ELifetime> Lifetime;
    detail::SourceDesc Source;
    std::vector<std::any> Arguments;
    bool NonLazy = false;
    std::optional<int> Order;
    // Set on first production and not owning; Dispose clears it before the object is freed.
    void* Single = nullptr;

    // An instance counts as Single even when no lifetime was set; without a setting, other sources
    // are Transient.
    ELifetime EffectiveLifetime() const {
        if (Source.Kind == detail::ESourceKind::Instance) return ELifetime::Single;
        return Lifetime.value_or(ELifetime::Transient);
    }
    // Nothing can resolve such a binding any more. UnbindErased leaves these behind rather than
    // erasing them, because bindings are addressed by their position in the list.
    bool IsInert() const { return Contracts.empty() && !IncludeSelf; }
    std::string Describe() const {
        std::string text;
        for (const auto& contract : Contracts) {
            if (!text.empty()) text += ", ";
            text += fmt::format("'{}'", contract.Contract.Name());
        }
        if (Source.Storage && (IncludeSelf || text.empty())) {
            if (!text.empty()) text += ", ";
            text += fmt::format("'{}'", Source.Storage.Name());
        }
        return text.empty() ? std::string("<unbound>") : text;
    }
};

struct Created {
    std::shared_ptr<void> Object;
    detail::LifecycleCasts Casts;
};

using detail::TypedKey;
using detail::TypedKeyHash;
// Links a contract to a position in Impl::Bindings. The cast is needed because a base class may
// sit at another address than the object itself, which a void* cannot express.
struct Entry {
    std::size_t Binding;
    detail::Caster Cast;
};

// What is being built right now, outermost first: for cycle detection and error texts.
struct BuildFrame {
    TypeId Type;
    // Null for frames pushed by EnterBuild: they show up in error texts but never match in the
    // cycle check.
    const Binding* For;
};
// One stack for all containers of a thread, so a cycle running through a child and its parent is
// found as well.
thread_local std::vector<BuildFrame> tBuildStack;

std::string BuildChain() {
    if (tBuildStack.empty()) return {};
    std::string text = " (while building ";
    for (std::size_t i = 0; i < tBuildStack.size(); ++i) {
        if (i > 0) text += " -> ";
        text += fmt::format("'{}'", tBuildStack[i].Type.Name());
    }
    return text + ")";
}

std::string WithId(const Id& id) { return id.IsNone() ? std::string() : " with id " + id.ToString(); }

// Cast for the self contract: the produced pointer already has the storage type.
void* Identity(void* object) { return object; }

} // namespace

struct Container::Impl {
    std::string Name;
    Container* Parent = nullptr;
    // Not owning; a child adds itself in its constructor and removes itself in its destructor.
    std::vector<Container*> Children;
    std::vector<std::unique_ptr<Binding>> Bindings;
    std::unordered_map<TypedKey, std::vector<Entry>, TypedKeyHash> Index;
    bool IndexDirty = true;
    std::vector<std::pair<TypeId, int>> TypeOrders;
    std::vector<Created> Objects; // in creation order
    std::vector<ITickable*> Tickables;
    std::vector<std::function<void(Container&)>> Hooks;
    bool Started = false;
    bool Disposed = false;
    bool DisposeRequested = false;
    // Depth of running Start and Tick calls; above 0, Dispose only sets DisposeRequested.
    int Busy = 0;

    void RequireOpen(const char* what) const {
        if (Disposed) throw ContainerError(fmt::format("Container '{}' is disposed: cannot {}", Name, what));
        if (Started) throw ContainerError(fmt::format("Container '{}' has started: cannot {}", Name, what));
    }
    void RequireAlive() const {
        if (Disposed) throw ContainerError(fmt::format("Container '{}' is disposed", Name));
    }
    Binding& At(std::size_t index) { return *Bindings.at(index); }

    // Answers the matching entries in binding order, or null. The pointer holds only until the
    // next rebuild, so callers copy what they need before producing anything.
    const std::vector<Entry>* Find(TypeId contract, const Id& id) {
        if (IndexDirty) {
            Index.clear();
            for (std::size_t i = 0; i < Bindings.size(); ++i) {
                const Binding& b = *Bindings[i];
                bool selfListed = false;
                for (const auto& contract : b.Contracts) {
                    Index[TypedKey{contract.Contract, b.Identifier}].push_back({i, contract.Cast});
                    selfListed = selfListed || contract.Contract == b.Source.Storage;
                }
                // Without the selfListed test, a binding that names its own type as contract and
                // also includes itself would be entered twice, and resolving it would be reported
                // as ambiguous.
                if (b.IncludeSelf && b.Source.Storage && !selfListed)
                    Index[TypedKey{b.Source.Storage, b.Identifier}].push_back({i, &Identity});
            }
            IndexDirty = false;
        }
        auto it = Index.find(TypedKey{contract, id});
        return it == Index.end() ? nullptr : &it->second;
    }

    // The binding's own order wins, then the first registered type order that matches the storage
    // type or a contract, then 0. With 5 registered for a contract and later 1 for the storage
    // type, the answer is 5.
    int OrderOf(const Binding& b) const {
        if (b.Order) return *b.Order;
        for (const auto& [type, order] : TypeOrders) {
            if (type == b.Source.Storage) return order;
            for (const auto& contract : b.Contracts)
                if (contract.Contract == type) return order;
        }
        return 0;
    }

    // `self` holds the binding; `requester` owns a transient made for it.
    void* Produce(Container& self, Binding& b, Container& requester) {
        if (b.Source.Kind == detail::ESourceKind::None)
            throw ContainerError(fmt::format("Binding of {} in container '{}' has no implementation{}", b.Describe(),
                                             Name, BuildChain()));
        const bool single = b.EffectiveLifetime() == ELifetime::Single;
        if (single && b.Single) return b.Single;
        // First use moves ownership from the binding into Objects, so an instance takes its place
        // in the teardown order by when it was first needed. Later calls return at the Single
        // check above.
        if (b.Source.Kind == detail::ESourceKind::Instance) {
            b.Single = b.Source.Instance.get();
            Objects.push_back({std::move(b.Source.Instance), b.Source.Casts});
            return b.Single;
        }
        // Meeting the same binding on the stack means it needs itself. The text starts at its
        // first appearance: with A -> B -> C being built and C asking for B, it reads 'B' -> 'C'
        // -> 'B'.
        for (const auto& frame : tBuildStack) {
            if (frame.For != &b) continue;
            std::string cycle;
            bool inCycle = false;
            for (const auto& f : tBuildStack) {
                inCycle = inCycle || f.For == &b;
                if (inCycle) cycle += fmt::format("'{}' -> ", f.Type.Name());
            }
            throw ContainerError(fmt::format("Circular dependency: {}'{}'", cycle, b.Source.Storage.Name()));
        }
        // The context gets the container that holds the binding, not the requester, so a parent's
        // shared object does not depend on which child asked first.
        detail::InjectContext context(self, b.Arguments);
        tBuildStack.push_back({b.Source.Storage, &b});
        std::shared_ptr<void> object;
        try {
            object = b.Source.Make(context);
        } catch (...) {
            // A frame left behind would make a later resolve of this binding look like a cycle.
            tBuildStack.pop_back();
            throw;
        }
        tBuildStack.pop_back();
        if (!object)
            throw ContainerError(fmt::format("The factory of '{}' answered null{}", b.Source.Storage.Name(), BuildChain()));
        void* pointer = object.get();
        if (single) {
            b.Single = pointer;
            // Stored after Make returns, so dependencies produced during it come earlier in the
            // list and are disposed later.
            Objects.push_back({std::move(object), b.Source.Casts});
        } else {
            // A transient lives until the container that asked for it is disposed, even if the
            // binding belongs to an ancestor.
            requester._impl->Objects.push_back({std::move(object), b.Source.Casts});
        }
        return pointer;
    }
};

// Types must match exactly: an int argument does not serve a long parameter. Each argument is
// handed out once, and several of one type go out in the order they were added.
std::any* detail::InjectContext::TakeArgument(const std::type_info& type) {
    for (std::size_t i = 0; i < _arguments.size(); ++i) {
        if (!_used[i] && _arguments[i].type() == type) {
            _used[i] = true;
            return &_arguments[i];
        }
    }
    return nullptr;
}

void detail::InjectContext::RequireAllArgumentsUsed(TypeId building) const {
    for (std::size_t i = 0; i < _arguments.size(); ++i) {
        if (!_used[i])
            throw ContainerError(fmt::format("Argument of type '{}' given to '{}' matches no constructor parameter",
                                             DemangledName(_arguments[i].type()), building.Name()));
    }
}

Container::Container(std::string name, Container* parent) : _impl(std::make_unique<Impl>()) {
    _impl->Name = std::move(name);
    if (parent) {
        // Checked before linking, so a throw leaves no trace of this container in the parent.
        parent->_impl->RequireAlive();
        _impl->Parent = parent;
        parent->_impl->Children.push_back(this);
        // Copied, so grandchildren inherit the hooks too; a hook added to the parent later does
        // not reach containers that already exist.
        _impl->Hooks = parent->_impl->Hooks;
    }
    // Lookups start at the nearest container, so resolving Container here gives this one and not
    // the parent.
    Bind<Container>().FromInstance(*this);
    // Iterates over a copy, because a hook may add hooks to this container and so reallocate the
    // original list.
    auto hooks = _impl->Hooks;
    for (auto& hook : hooks) hook(*this);
}

Container::~Container() {
    // Dispose would otherwise be postponed in a busy container, and there is no later moment left
    // here.
    _impl->Busy = 0;
    Dispose();
    // Children may outlive this object; unlinked, they no longer search it or touch it in their
    // own destructors.
    for (Container* child : _impl->Children) child->_impl->Parent = nullptr;
    if (_impl->Parent) std::erase(_impl->Parent->_impl->Children, this);
}

const std::string& Container::Name() const { return _impl->Name; }
Container* Container::Parent() const { return _impl->Parent; }
bool Container::IsStarted() const { return _impl->Started; }
bool Container::IsDisposed() const { return _impl->Disposed; }

void Container::AddSubContainerHook(std::function<void(Container&)> hook) {
    _impl->RequireAlive();
    _impl->Hooks.push_back(std::move(hook));
}

// Answers the position the setters below take as `index`. It stays valid because bindings are not
// erased from the list.
std::size_t Container::NewBinding(const TypeId* contracts, std::size_t count) {
    _impl->RequireOpen("add a binding");
    auto binding = std::make_unique<Binding>();
    for (std::size_t i = 0; i < count; ++i) binding->Contracts.push_back({contracts[i], nullptr});
    _impl->Bindings.push_back(std::move(binding));
    _impl->IndexDirty = true;
    return _impl->Bindings.size() - 1;
}

void Container::SetSource(std::size_t index, detail::SourceDesc source, const detail::ContractCast* casts,
                          std::size_t count) {
    _impl->RequireOpen("change a binding");
    Binding& b = _impl->At(index);
    if (source.Kind == detail::ESourceKind::Instance && b.Lifetime == ELifetime::Transient)
        throw ContainerError(fmt::format("Binding of {}: an instance binding cannot be transient", b.Describe()));
    // AddArgument enforces the same rule from its side, so the source has to be set before the
    // arguments.
    if (source.Kind != detail::ESourceKind::New && !b.Arguments.empty())
        throw ContainerError(fmt::format("Binding of {}: arguments need an object built by the container", b.Describe()));
    b.Source = std::move(source);
    for (auto& contract : b.Contracts) {
        for (std::size_t i = 0; i < count; ++i)
            if (casts[i].Contract == contract.Contract) contract.Cast = casts[i].Cast;
    }
    // The index holds casts and the storage type, both of which may just have changed.
    _impl->IndexDirty = true;
}

void Container::SetIncludeSelf(std::size_t index) {
    _impl->RequireOpen("change a binding");
    _impl->At(index).IncludeSelf = true;
    _impl->IndexDirty = true;
}

void Container::SetIdentifier(std::size_t index, Id id) {
    _impl->RequireOpen("change a binding");
    _impl->At(index).Identifier = std::move(id);
    _impl->IndexDirty = true;
}

void Container::SetLifetime(std::size_t index, ELifetime lifetime) {
    _impl->RequireOpen("change a binding");
    Binding& b = _impl->At(index);
    if (lifetime == ELifetime::Transient && b.Source.Kind == detail::ESourceKind::Instance)
        throw ContainerError(fmt::format("Binding of {}: an instance binding cannot be transient", b.Describe()));
    // Lifetime is not part of the index, so no rebuild is needed.
    b.Lifetime = lifetime;
}

void Container::AddArgument(std::size_t index, std::any argument) {
    _impl->RequireOpen("change a binding");
    Binding& b = _impl->At(index);
    if (b.Source.Kind != detail::ESourceKind::New)
        throw ContainerError(fmt::format("Binding of {}: arguments need an object built by the container", b.Describe()));
    b.Arguments.push_back(std::move(argument));
}

void Container::SetNonLazy(std::size_t index) {
    _impl->RequireOpen("change a binding");
    _impl->At(index).NonLazy = true;
}

void Container::SetExecutionOrder(std::size_t index, int order) {
    _impl->RequireOpen("change a binding");
    _impl->At(index).Order = order;
}

void Container::SetTypeExecutionOrder(TypeId type, int order) {
    _impl->RequireOpen("set an execution order");
    _impl->TypeOrders.emplace_back(type, order);
}

// Strips the contract from the bindings of this container with that id; their other contracts keep
// working. Ancestors are not touched, so the contract may still resolve through one.
bool Container::UnbindErased(TypeId contract, const Id& id) {
    _impl->RequireOpen("remove a binding");
    bool removed = false;
    for (auto& b : _impl->Bindings) {
        if (!(b->Identifier == id)) continue;
        removed |= std::erase_if(b->Contracts, [&](const detail::ContractCast& c) { return c.Contract == contract; }) > 0;
        if (b->IncludeSelf && b->Source.Storage == contract) {
            b->IncludeSelf = false;
            removed = true;
        }
    }
    _impl->IndexDirty = true;
    return removed;
}

// Only looks, builds nothing. The walk goes on to the ancestors for ESource::Any alone.
bool Container::HasBindingErased(TypeId contract, const Id& id, ESource source) const {
    for (const Container* c = this; c; c = source == ESource::Any ? c->_impl->Parent : nullptr) {
        const auto* entries = c->_impl->Find(contract, id);
        if (entries && !entries->empty()) return true;
    }
    return false;
}

// The nearest container with a match decides, hiding bindings further up; ambiguity is judged
// within that one container. `optional` covers just the missing binding: an ambiguous one or a
// failed build still throws.
void* Container::ResolveErased(TypeId contract, const Id& id, bool optional) {
    _impl->RequireAlive();
    for (Container* c = this; c; c = c->_impl->Parent) {
        const auto* entries = c->_impl->Find(contract, id);
        if (!entries || entries->empty()) continue;
        if (entries->size() > 1)
            throw ContainerError(fmt::format("Ambiguous resolve of '{}'{} in container '{}': {} bindings match{}",
                                             contract.Name(), WithId(id), c->Name(), entries->size(), BuildChain()));
        // Copied because building may resolve other contracts and rebuild the index, leaving
        // `entries` dangling.
        const Entry entry = entries->front();
        void* object = c->_impl->Produce(*c, c->_impl->At(entry.Binding), *this);
        return entry.Cast(object);
    }
    if (optional) return nullptr;
    throw ContainerError(
        fmt::format("Unable to resolve '{}'{} in container '{}'{}", contract.Name(), WithId(id), Name(), BuildChain()));
}

// Own matches come first, then those of each ancestor, in binding order within a container. No
// match gives an empty vector, not an exception.
std::vector<void*> Container::ResolveAllErased(TypeId contract, const Id& id, ESource source) {
    _impl->RequireAlive();
    std::vector<void*> result;
    for (Container* c = this; c; c = source == ESource::Any ? c->_impl->Parent : nullptr) {
        const auto* found = c->_impl->Find(contract, id);
        if (!found) continue;
        const std::vector<Entry> entries = *found; // producing may rebuild the index
        for (const Entry& entry : entries)
            result.push_back(entry.Cast(c->_impl->Produce(*c, c->_impl->At(entry.Binding), *this)));
    }
    return result;
}

// Calls must be paired, also when the build throws, or the frame would linger in later error
// texts.
void Container::EnterBuild(TypeId building) { tBuildStack.push_back({building, nullptr}); }
void Container::LeaveBuild() { tBuildStack.pop_back(); }

namespace {
// Keeps Dispose() requested during a lifecycle call until the call returns.
struct BusyScope {
    Container& Self;
    int& Busy;
    bool& Requested;
    BusyScope(Container& self, int& busy, bool& requested) : Self(self), Busy(busy), Requested(requested) { ++Busy; }
    // Only the outermost scope brings Busy to 0 and runs the postponed Dispose, also when an
    // exception leaves the call.
    ~BusyScope() {
        if (--Busy == 0 && Requested) Self.Dispose();
    }
};
} // namespace

void Container::Start() {
    if (_impl->Disposed) throw ContainerError(fmt::format("Container '{}' is disposed: cannot start", Name()));
    if (_impl->Started) throw ContainerError(fmt::format("Container '{}' has already started", Name()));
    // Checked before Started is set, so after this error the container is still open and the
    // binding can be completed.
    for (const auto& b : _impl->Bindings) {
        if (!b->IsInert() && b->Source.Kind == detail::ESourceKind::None)
            throw ContainerError(fmt::format("Binding of {} in container '{}' has no implementation: give To<T>(), "
                                             "FromInstance or FromMethod",
                                             b->Describe(), Name()));
    }
    // Set before anything is built, so factories can no longer change the bindings walked below.
    _impl->Started = true;
    BusyScope busy(*this, _impl->Busy, _impl->DisposeRequested);

    for (std::size_t i = 0; i < _impl->Bindings.size(); ++i) {
        Binding& b = _impl->At(i);
        if (b.IsInert()) continue;
        const bool single = b.EffectiveLifetime() == ELifetime::Single;
        // A single with a lifecycle interface is created even if nobody asked for it, or its
        // Initialize and Tick would have no object. Transients are made here only when marked
        // NonLazy.
        if ((single && (b.NonLazy || b.Source.Casts.Any())) || (!single && b.NonLazy)) _impl->Produce(*this, b, *this);
    }

    struct Init {
        int Order;
        IInitializable* Object;
    };
    std::vector<Init> initializables;
    // One object may be bound several times; the sets let it be initialized and ticked once, with
    // the order of its first binding.
    std::unordered_set<const void*> seenInit, seenTick;
    for (const auto& b : _impl->Bindings) {
        // Single stays null for transients, so they get neither Initialize nor Tick from the
        // container.
        if (!b->Single || b->IsInert()) continue;
        if (auto cast = b->Source.Casts.AsInitializable) {
            IInitializable* object = cast(b->Single);
            if (seenInit.insert(object).second) initializables.push_back({_impl->OrderOf(*b), object});
        }
        if (auto cast = b->Source.Casts.AsTickable) {
            ITickable* object = cast(b->Single);
            if (seenTick.insert(object).second) _impl->Tickables.push_back(object);
        }
    }
    // Stable, so equal orders keep binding order: orders 0, -5, 0 run as second, first, third.
    std::stable_sort(initializables.begin(), initializables.end(),
                     [](const Init& a, const Init& b) { return a.Order < b.Order; });
    for (const Init& init : initializables) {
        // An Initialize that calls Dispose stops the rest; the teardown itself runs when `busy`
        // leaves scope.
        if (_impl->DisposeRequested) break;
        init.Object->Initialize();
    }
}

void Container::Tick() {
    if (!_impl->Started || _impl->Disposed) return;
    BusyScope busy(*this, _impl->Busy, _impl->DisposeRequested);
    // A Dispose requested by one tickable ends the loop before the next one.
    for (std::size_t i = 0; i < _impl->Tickables.size() && !_impl->DisposeRequested; ++i) _impl->Tickables[i]->Tick();
}

void Container::Dispose() {
    if (_impl->Disposed) return;
    if (_impl->Busy > 0) {
        _impl->DisposeRequested = true;
        return;
    }
    // Set first, so a nested Dispose returns at once and objects being torn down can no longer
    // resolve anything here.
    _impl->Disposed = true;
    _impl->Tickables.clear();
    // Children go first, newest first, since their objects may still use objects of this
    // container.
    auto children = _impl->Children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Dispose();

    // All Dispose calls finish before any object is freed, so one object's Dispose can still reach
    // another. The set keeps an object bound twice from being disposed twice.
    std::unordered_set<IDisposable*> disposed;
    for (auto it = _impl->Objects.rbegin(); it != _impl->Objects.rend(); ++it) {
        if (!it->Casts.AsDisposable) continue;
        IDisposable* object = it->Casts.AsDisposable(it->Object.get());
        if (!disposed.insert(object).second) continue;
        try {
            object->Dispose();
        } catch (const std::exception& e) {
            // A failure is logged and the remaining objects still get their turn.
            Log::Error(fmt::format("Container '{}': Dispose failed: {}", Name(), e.what()));
        }
    }
    // Raw pointers are cleared before their objects go. The loop after this frees from the back,
    // newest first, because vector::clear promises no such order.
    for (auto& b : _impl->Bindings) b->Single = nullptr;
    while (!_impl->Objects.empty()) _impl->Objects.pop_back();
    // Instances that were never used still sit in their bindings and are released here, last
    // binding first.
    for (auto it = _impl->Bindings.rbegin(); it != _impl->Bindings.rend(); ++it) (*it)->Source.Instance.reset();
}

} // namespace engine::di
