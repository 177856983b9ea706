#pragma once
// Included by Container.h; not meant to be included on its own.
#include <memory>
#include <type_traits>

namespace engine::di {

namespace detail {
template <class From, class To>
void* CastPointer(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

template <class U>
LifecycleCasts LifecycleCastsOf() {
    LifecycleCasts casts;
    if constexpr (std::is_base_of_v<IInitializable, U>) casts.AsInitializable = [](void* p) -> IInitializable* { return static_cast<U*>(p); };
    if constexpr (std::is_base_of_v<ITickable, U>) casts.AsTickable = [](void* p) -> ITickable* { return static_cast<U*>(p); };
    if constexpr (std::is_base_of_v<IDisposable, U>) casts.AsDisposable = [](void* p) -> IDisposable* { return static_cast<U*>(p); };
    return casts;
}

template <class R>
struct FactoryResult;
template <class U>
struct FactoryResult<std::unique_ptr<U>> {
    using Type = U;
    static std::shared_ptr<void> Own(std::unique_ptr<U> p) { return std::shared_ptr<U>(std::move(p)); }
};
template <class U>
struct FactoryResult<std::shared_ptr<U>> {
    using Type = U;
    static std::shared_ptr<void> Own(std::shared_ptr<U> p) { return p; }
};
template <class U>
struct FactoryResult<U&> {
    using Type = U;
    static std::shared_ptr<void> Own(U& u) { return std::shared_ptr<void>(std::shared_ptr<void>(), &u); }
};
template <class U>
struct FactoryResult<U*> {
    using Type = U;
    static std::shared_ptr<void> Own(U* u) { return std::shared_ptr<void>(std::shared_ptr<void>(), u); }
};
} // namespace detail

// The fluent part of Container::Bind. Every call returns the same binder, so the calls may come
// in any order: Bind<IFoo>().WithId(EKind::A).To<Foo>().AsSingle().NonLazy().
template <class... Contracts>
class ContractBinder {
public:
    ContractBinder(Container& container, std::size_t binding) : _container(&container), _binding(binding) {
        using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
        if constexpr (sizeof...(Contracts) == 1 && detail::IsInjectConstructible<First>()) To<First>();
    }

    // Builds a U, with the parameters U declares (see Inject.h).
    template <class U>
    ContractBinder& To() {
        static_assert(detail::IsInjectConstructible<U>(),
                      "To<U>: U must be concrete and declare `using Inject = Args<...>` or be default-constructible");
        return Source<U>(detail::ESourceKind::New,
                         [](detail::InjectContext& c) -> std::shared_ptr<void> { return std::shared_ptr<U>(detail::Construct<U>(c)); },
                         nullptr);
    }
    // A borrowed instance: the caller keeps it alive for the container's life.
    template <class U>
    ContractBinder& FromInstance(U& instance) {
        return Source<U>(detail::ESourceKind::Instance, nullptr, std::shared_ptr<void>(std::shared_ptr<void>(), &instance));
    }
    template <class U>
    ContractBinder& FromInstance(std::unique_ptr<U> instance) {
        if (!instance) throw ContainerError("FromInstance was given a null instance");
        return Source<U>(detail::ESourceKind::Instance, nullptr, std::shared_ptr<U>(std::move(instance)));
    }
    template <class U>
    ContractBinder& FromInstance(std::shared_ptr<U> instance) {
        if (!instance) throw ContainerError("FromInstance was given a null instance");
        return Source<U>(detail::ESourceKind::Instance, nullptr, std::move(instance));
    }
    // `factory` takes (Container&) or nothing and answers a std::unique_ptr<U> (owned), a
    // std::shared_ptr<U> (shared), or a U& / U* (borrowed). The Container is the one holding the
    // binding. A null answer is a ContainerError.
    template <class F>
    ContractBinder& FromMethod(F factory) {
        if constexpr (std::is_invocable_v<F&, Container&>) {
            using R = std::invoke_result_t<F&, Container&>;
            using U = typename detail::FactoryResult<R>::Type;
            return Source<U>(detail::ESourceKind::Method,
                             [f = std::move(factory)](detail::InjectContext& c) mutable {
                                 return detail::FactoryResult<R>::Own(f(c.Target));
                             },
                             nullptr);
        } else {
            using R = std::invoke_result_t<F&>;
            using U = typename detail::FactoryResult<R>::Type;
            return Source<U>(detail::ESourceKind::Method,
                             [f = std::move(factory)](detail::InjectContext&) mutable {
                                 return detail::FactoryResult<R>::Own(f());
                             },
                             nullptr);
        }
    }
    // Also binds the implementation under its own type.
    ContractBinder& AndSelf() {
        _container->SetIncludeSelf(_binding);
        return *this;
    }
    ContractBinder& WithId(Id id) {
        _container->SetIdentifier(_binding, std::move(id));
        return *this;
    }
    ContractBinder& AsSingle() {
        _container->SetLifetime(_binding, ELifetime::Single);
        return *this;
    }
    ContractBinder& AsTransient() {
        _container->SetLifetime(_binding, ELifetime::Transient);
        return *this;
    }
    // Explicit constructor arguments, matched to parameters by type, in order; each must be used.
    // String literals are passed as std::string; std::ref(x) hands x itself to a T& parameter
    // (how an object reaches only one consumer without being bound).
    template <class... A>
    ContractBinder& WithArguments(A&&... arguments) {
        (_container->AddArgument(_binding, Container::MakeArgument(std::forward<A>(arguments))), ...);
        return *this;
    }
    // Made when the container starts rather than on first resolve.
    ContractBinder& NonLazy() {
        _container->SetNonLazy(_binding);
        return *this;
    }
    ContractBinder& WithExecutionOrder(int order) {
        _container->SetExecutionOrder(_binding, order);
        return *this;
    }

private:
    template <class U>
    ContractBinder& Source(detail::ESourceKind kind, detail::Factory make, std::shared_ptr<void> instance) {
        static_assert(((std::is_same_v<Contracts, U> || std::is_base_of_v<Contracts, U>) && ...),
                      "the implementation must be each bound contract or derive from it");
        const detail::ContractCast casts[] = {{TypeId::Of<Contracts>(), &detail::CastPointer<U, Contracts>}...};
        detail::SourceDesc source{kind, TypeId::Of<U>(), std::move(make), std::move(instance),
                                  detail::LifecycleCastsOf<U>()};
        _container->SetSource(_binding, std::move(source), casts, sizeof...(Contracts));
        return *this;
    }

    Container* _container;
    std::size_t _binding;
};

} // namespace engine::di
