/*
 * Builds a T in two phases: Get fills a tuple with held values or pointers, then Pass hands them
 * to the constructor. The Param specialisations decide whether a parameter may come from an
 * explicit argument or only from the container. Leftover arguments are checked between the phases,
 * before T exists.
 */
#pragma once
// Included by Container.h: how the parameters declared in T::Inject are obtained.
#include <any>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::di::detail {

template <class P>
struct Param {
    // A value: an explicit argument of that type, else a copy of the resolved object.
    using Held = P;
    static Held Get(InjectContext& context, const Id& id) {
        if (id.IsNone()) {
            if (std::any* argument = context.TakeArgument(typeid(P))) return std::any_cast<P>(std::move(*argument));
        }
        return context.Target.template Resolve<P>(id);
    }
    static P Pass(Held& held) { return std::move(held); }
};

template <class T>
struct Param<T&> {
    using Bare = std::remove_const_t<T>;
    using Held = T*;
    static Held Get(InjectContext& context, const Id& id) {
        if (id.IsNone()) {
            // any_cast on a pointer yields the address inside the std::any, so the parameter
            // refers to the argument's own storage, not a copy, and is valid only while that
            // std::any lives.
            if (std::any* argument = context.TakeArgument(typeid(Bare))) return std::any_cast<Bare>(argument);
            if (std::any* argument = context.TakeArgument(typeid(Bare*))) return *std::any_cast<Bare*>(argument);
        }
        return &context.Target.template Resolve<Bare>(id);
    }
    static T& Pass(Held& held) { return *held; }
};

template <class T>
struct Param<T*> {
    using Held = T*;
    static Held Get(InjectContext& context, const Id& id) {
        using Bare = std::remove_const_t<T>;
        if (id.IsNone()) {
            if (std::any* argument = context.TakeArgument(typeid(Bare*))) return *std::any_cast<Bare*>(argument);
        }
        // TryResolve can answer null, which the constructor then receives as is.
        return context.Target.template TryResolve<Bare>(id);
    }
    static T* Pass(Held& held) { return held; }
};

template <class T>
struct Param<std::vector<T*>> {
    using Held = std::vector<T*>;
    static Held Get(InjectContext& context, const Id& id) {
        // Explicit arguments are not consulted for lists. Copying by range also turns Bare
        // pointers into T* when T is const.
        auto all = context.Target.template ResolveAll<std::remove_const_t<T>>(id);
        return Held(all.begin(), all.end());
    }
    static Held Pass(Held& held) { return std::move(held); }
};

template <class P, auto Identifier>
struct Param<Named<P, Identifier>> {
    using Held = typename Param<P>::Held;
    // The identifier in the type replaces the id passed in; unless it is none, Param<P> skips the
    // arguments and goes straight to the container.
    static Held Get(InjectContext& context, const Id&) { return Param<P>::Get(context, Id(Identifier)); }
    static decltype(auto) Pass(Held& held) { return Param<P>::Pass(held); }
};

template <class T, class... P, std::size_t... I>
std::unique_ptr<T> ConstructFrom(std::tuple<typename Param<P>::Held...>& held, std::index_sequence<I...>) {
    return std::make_unique<T>(Param<P>::Pass(std::get<I>(held))...);
}

template <class T, class... P>
std::unique_ptr<T> ConstructWith(InjectContext& context, Args<P...>*) {
    // Braced initialisation resolves the parameters left to right.
    std::tuple<typename Param<P>::Held...> held{Param<P>::Get(context, Id())...};
    // Only after every Get has run is it known which arguments were taken.
    context.RequireAllArgumentsUsed(TypeId::Of<T>());
    return ConstructFrom<T, P...>(held, std::index_sequence_for<P...>{});
}

template <class T>
std::unique_ptr<T> Construct(InjectContext& context) {
    if constexpr (HasInjectArgs<T>) {
        // The null pointer is never dereferenced; its type alone lets P... be deduced from Args.
        return ConstructWith<T>(context, static_cast<typename T::Inject*>(nullptr));
    } else {
        context.RequireAllArgumentsUsed(TypeId::Of<T>());
        return std::make_unique<T>();
    }
}

} // namespace engine::di::detail
