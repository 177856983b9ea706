#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerError.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/TypeId.h"

namespace engine::di {

class Container;

// Where a list resolve looks: this container only, or this container and then its ancestors.
enum class ESource { Local, Any };

enum class ELifetime { Transient, Single };

namespace detail {
using Caster = void* (*)(void*);

struct ContractCast {
    TypeId Contract;
    Caster Cast;
};

struct LifecycleCasts {
    IInitializable* (*AsInitializable)(void*) = nullptr;
    ITickable* (*AsTickable)(void*) = nullptr;
    IDisposable* (*AsDisposable)(void*) = nullptr;
    bool Any() const { return AsInitializable || AsTickable || AsDisposable; }
};

// The state of one construction: the container that resolves the parameters and the explicit
// arguments not yet taken.
class InjectContext {
public:
    InjectContext(Container& target, std::vector<std::any> arguments)
        : Target(target), _arguments(std::move(arguments)), _used(_arguments.size(), false) {}
    Container& Target;
    // The first unused explicit argument of exactly this type, or null.
    std::any* TakeArgument(const std::type_info& type);
    // Throws ContainerError naming `building` when an explicit argument was never taken.
    void RequireAllArgumentsUsed(TypeId building) const;

private:
    std::vector<std::any> _arguments;
    std::vector<bool> _used;
};

using Factory = std::function<std::shared_ptr<void>(InjectContext&)>;

enum class ESourceKind { None, New, Method, Instance };

// How a binding makes its object. The object pointer always points at the Storage type.
struct SourceDesc {
    ESourceKind Kind = ESourceKind::None;
    TypeId Storage;
    Factory Make;
    std::shared_ptr<void> Instance;
    LifecycleCasts Casts;
};

template <class T>
std::unique_ptr<T> Construct(InjectContext& context);
} // namespace detail

template <class... Contracts>
class ContractBinder;

// The dependency-injection container.
//
// Bindings map contracts (types, optionally with an identifier) to a way of making an object:
// construction (FromNew / To<T>, parameters declared by the class, see Inject.h), a factory
// function, or an existing instance. Lifetimes: Single (one object per binding, made on first
// resolve, or at Start when NonLazy) and Transient (a new object per resolve; the default for
// constructed and factory bindings; instance bindings are always single).
//
// Ownership: the container owns every object it makes, and instances bound as unique_ptr. A
// transient belongs to the container on which it was resolved (the container that builds an
// object resolves that object's parameters). Borrowed instances (bound by reference) are never
// deleted. Objects are disposed (IDisposable) and then destroyed in the reverse order of their
// creation; child containers end before their parent.
//
// Lookup: a resolve searches this container, then its ancestors; the first container holding a
// binding answers. Objects of a binding are built with their parameters resolved from the
// container holding the binding, never from a child. List resolves answer this container's
// bindings in binding order (ESource::Any appends the ancestors' lists).
//
// Lifecycle (Start): singles whose implementation is IInitializable, ITickable or IDisposable,
// and NonLazy bindings, are made in binding order; then Initialize() runs on the initializables
// in ascending execution order, equal orders in binding order. Tick() calls the tickables in
// binding order. Transients are not initialized or ticked. Bindings are closed once started.
//
// Everything runs on the main thread. Dispose() called from inside Tick() or Start() takes
// effect when that call returns.
class Container {
public:
    explicit Container(std::string name = "Container", Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const;
    Container* Parent() const;

    // Bind<IFoo, IBar>().To<Foo>().AsSingle(); Bind<Foo>() alone builds Foo itself.
    template <class... Contracts>
    ContractBinder<Contracts...> Bind();
    // Binds T under the interfaces it declares (T::Interfaces), optionally also as T.
    template <class T>
    auto BindInterfacesTo();
    template <class T>
    auto BindInterfacesAndSelfTo();
    // Execution order of the initializables whose implementation (or a contract) is T.
    template <class T>
    void BindExecutionOrder(int order) { SetTypeExecutionOrder(TypeId::Of<T>(), order); }
    // Removes contract C (with that identifier) from this container's bindings.
    template <class C>
    bool Unbind(const Id& id = {}) { return UnbindErased(TypeId::Of<C>(), id); }
    template <class C>
    ContractBinder<C> Rebind(const Id& id = {});
    template <class C>
    bool HasBinding(const Id& id = {}, ESource source = ESource::Any) const {
        return HasBindingErased(TypeId::Of<C>(), id, source);
    }

    // Throws ContainerError naming T when no binding is found, or two are.
    template <class T>
    T& Resolve(const Id& id = {}) {
        return *static_cast<T*>(ResolveErased(TypeId::Of<T>(), id, false));
    }
    // Null when T is not bound.
    template <class T>
    T* TryResolve(const Id& id = {}) {
        return static_cast<T*>(ResolveErased(TypeId::Of<T>(), id, true));
    }
    template <class T>
    std::vector<T*> ResolveAll(const Id& id = {}, ESource source = ESource::Local);
    // Builds a T with its parameters resolved here and the given explicit arguments; the caller
    // owns it and the container forgets it.
    template <class T, class... A>
    std::unique_ptr<T> Instantiate(A&&... arguments);

    template <class TInstaller, class... A>
    void Install(A&&... arguments) {
        TInstaller installer(std::forward<A>(arguments)...);
        installer.InstallBindings(*this);
    }
    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    // Runs `hook` on every container created later with this one as an ancestor, before
    // anything else is bound in it (the signal bus gives each child container its own bus).
    void AddSubContainerHook(std::function<void(Container&)> hook);

    void Start();
    void Tick();
    void Dispose();
    bool IsStarted() const;
    bool IsDisposed() const;

    // An explicit argument as stored: string literals become std::string, std::ref(x) passes x
    // itself to a T& or T* parameter instead of a copy.
    template <class A>
    static std::any MakeArgument(A&& argument) {
        using D = std::decay_t<A>;
        if constexpr (IsReferenceWrapper<D>::value) {
            return std::any(&argument.get());
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            return std::any(std::string(argument));
        } else {
            return std::any(std::forward<A>(argument));
        }
    }

private:
    template <class...>
    friend class ContractBinder;
    template <class W>
    struct IsReferenceWrapper : std::false_type {};
    template <class W>
    struct IsReferenceWrapper<std::reference_wrapper<W>> : std::true_type {};

    std::size_t NewBinding(const TypeId* contracts, std::size_t count);
    void SetSource(std::size_t binding, detail::SourceDesc source, const detail::ContractCast* casts,
                   std::size_t count);
    void SetIncludeSelf(std::size_t binding);
    void SetIdentifier(std::size_t binding, Id id);
    void SetLifetime(std::size_t binding, ELifetime lifetime);
    void AddArgument(std::size_t binding, std::any argument);
    void SetNonLazy(std::size_t binding);
    void SetExecutionOrder(std::size_t binding, int order);
    void SetTypeExecutionOrder(TypeId type, int order);
    bool UnbindErased(TypeId contract, const Id& id);
    bool HasBindingErased(TypeId contract, const Id& id, ESource source) const;
    void* ResolveErased(TypeId contract, const Id& id, bool optional);
    std::vector<void*> ResolveAllErased(TypeId contract, const Id& id, ESource source);
    void EnterBuild(TypeId building);
    void LeaveBuild();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::di

#include "engine/di/ContractBinder.h"
#include "engine/di/detail/Construct.h"

namespace engine::di {

template <class... Contracts>
ContractBinder<Contracts...> Container::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    const TypeId contracts[] = {TypeId::Of<Contracts>()...};
    return ContractBinder<Contracts...>(*this, NewBinding(contracts, sizeof...(Contracts)));
}

namespace detail {
template <class List>
struct BindList;
template <class... Is>
struct BindList<Interfaces<Is...>> {
    static ContractBinder<Is...> Bind(Container& container) { return container.Bind<Is...>(); }
};
} // namespace detail

template <class T>
auto Container::BindInterfacesTo() {
    static_assert(detail::HasInterfaces<T>, "BindInterfacesTo<T> needs T::Interfaces");
    auto binder = detail::BindList<typename T::Interfaces>::Bind(*this);
    binder.template To<T>();
    return binder;
}

template <class T>
auto Container::BindInterfacesAndSelfTo() {
    auto binder = BindInterfacesTo<T>();
    binder.AndSelf();
    return binder;
}

template <class C>
ContractBinder<C> Container::Rebind(const Id& id) {
    Unbind<C>(id);
    auto binder = Bind<C>();
    if (!id.IsNone()) binder.WithId(id);
    return binder;
}

template <class T>
std::vector<T*> Container::ResolveAll(const Id& id, ESource source) {
    std::vector<void*> objects = ResolveAllErased(TypeId::Of<T>(), id, source);
    std::vector<T*> result;
    result.reserve(objects.size());
    for (void* object : objects) result.push_back(static_cast<T*>(object));
    return result;
}

template <class T, class... A>
std::unique_ptr<T> Container::Instantiate(A&&... arguments) {
    std::vector<std::any> list;
    (list.push_back(MakeArgument(std::forward<A>(arguments))), ...);
    detail::InjectContext context(*this, std::move(list));
    EnterBuild(TypeId::Of<T>());
    struct Leave {
        Container* Self;
        ~Leave() { Self->LeaveBuild(); }
    } leave{this};
    return detail::Construct<T>(context);
}

} // namespace engine::di
