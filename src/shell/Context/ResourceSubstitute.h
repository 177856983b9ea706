#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/Container.h"
#include "shell/Context/SubstituteBinder.h"

namespace Runtime::Context {

// A substitute implementation type registered for a contract.
struct SubstituteType {
    engine::di::TypeId Type;
    // Binds the interfaces of the type (or the contract alone when the type declares none).
    std::function<SubstituteBinder(engine::di::Container&)> BindInterfaces;
};

// An object to bind under its own type, unless a substitute instance is held for that type.
struct SubstitutableInstance {
    engine::di::TypeId Type;
    std::function<void(engine::di::Container&)> Bind;
};

// The process-wide substitution registry consulted by substitutable bindings: contract →
// substitute type, and contract → substitute instance. Both start empty; nothing in the game
// fills them, so every substitutable binding binds its default. Main thread only.
//
// Adding a second entry for one contract to the same map throws std::invalid_argument; replacing
// never does. An instance held for C that is not a C is reported as std::bad_cast when it is
// read or bound.
class ResourceSubstitute {
public:
    ResourceSubstitute() = delete;

    template <class C, class T>
    static void AddSubstitute() {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "a substitute type implements the contract");
        AddType(engine::di::TypeId::Of<C>(), MakeType<C, T>(), false);
    }
    // Held as C when U is (or derives from) C, else as it is: reading it then is a cast error.
    template <class C, class U>
    static void AddSubstitute(std::shared_ptr<U> instance) {
        AddInstance(engine::di::TypeId::Of<C>(), Hold<C>(std::move(instance)), false);
    }
    template <class C, class T>
    static void ReplaceSubstitute() {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "a substitute type implements the contract");
        AddType(engine::di::TypeId::Of<C>(), MakeType<C, T>(), true);
    }
    template <class C, class U>
    static void ReplaceSubstitute(std::shared_ptr<U> instance) {
        AddInstance(engine::di::TypeId::Of<C>(), Hold<C>(std::move(instance)), true);
    }
    // Removes C from both maps; true when either held it.
    template <class C>
    static bool RemoveSubstitute() {
        return Remove(engine::di::TypeId::Of<C>());
    }
    static void Clear();

    // True, and `instance` set, when the instance map holds C.
    template <class C>
    static bool GetSubstituteData(std::shared_ptr<C>& instance) {
        const std::any* held = FindInstance(engine::di::TypeId::Of<C>());
        if (!held) return false;
        instance = std::any_cast<std::shared_ptr<C>>(*held);
        return true;
    }
    template <class C>
    static bool GetSubstituteType(SubstituteType& type) {
        const SubstituteType* held = FindType(engine::di::TypeId::Of<C>());
        if (!held) return false;
        type = *held;
        return true;
    }

    // C bound to the held instance when there is one (and it is not null), else to TDefault.
    template <class C, class TDefault>
    static engine::di::ContractBinder<C> BindFromSubstitute(engine::di::Container& container) {
        auto binder = container.Bind<C>();
        std::shared_ptr<C> substitute;
        if (GetSubstituteData<C>(substitute) && substitute)
            binder.FromInstance(std::move(substitute));
        else
            binder.template To<TDefault>();
        return binder;
    }
    // C bound to the held instance when there is one, else to `instance` (borrowed).
    template <class C, class U>
    static engine::di::ContractBinder<C> BindFromSubstitute(engine::di::Container& container, U& instance) {
        auto binder = container.Bind<C>();
        FromSubstitute<C>(binder, instance);
        return binder;
    }
    // Finishes a binding of C from the held instance when there is one, else from `instance`.
    template <class C, class U, class... Contracts>
    static void FromSubstitute(engine::di::ContractBinder<Contracts...>& binder, U& instance) {
        std::shared_ptr<C> substitute;
        if (GetSubstituteData<C>(substitute) && substitute)
            binder.FromInstance(std::move(substitute));
        else
            binder.FromInstance(static_cast<C&>(instance));
    }
    // The interfaces of the held substitute type for C, else those of TDefault.
    template <class C, class TDefault>
    static SubstituteBinder BindSubstituteInterfacesTo(engine::di::Container& container) {
        if (const SubstituteType* held = FindType(engine::di::TypeId::Of<C>())) return held->BindInterfaces(container);
        return MakeType<C, TDefault>().BindInterfaces(container);
    }

    // An entry for BindFromSubstitutions.
    template <class T>
    static SubstitutableInstance Substitutable(T& object) {
        return {engine::di::TypeId::Of<T>(), [&object](engine::di::Container& container) {
                    auto binder = container.Bind<T>();
                    FromSubstitute<T>(binder, object);
                }};
    }
    // Binds each object under its own type, from the substitute instance held for that type,
    // else from the object itself.
    static void BindFromSubstitutions(engine::di::Container& container, const std::vector<SubstitutableInstance>& instances);

private:
    template <class C, class U>
    static std::any Hold(std::shared_ptr<U> instance) {
        if constexpr (std::is_base_of_v<C, U> || std::is_same_v<C, U>)
            return std::any(std::shared_ptr<C>(std::move(instance)));
        else
            return std::any(std::move(instance));
    }
    template <class C, class T>
    static SubstituteType MakeType() {
        return {engine::di::TypeId::Of<T>(), [](engine::di::Container& container) {
                    if constexpr (engine::di::detail::HasInterfaces<T>)
                        return SubstituteBinder(container.BindInterfacesTo<T>());
                    else
                        return SubstituteBinder(container.Bind<C>().template To<T>());
                }};
    }
    static void AddType(engine::di::TypeId contract, SubstituteType type, bool replace);
    static void AddInstance(engine::di::TypeId contract, std::any instance, bool replace);
    static bool Remove(engine::di::TypeId contract);
    static const SubstituteType* FindType(engine::di::TypeId contract);
    static const std::any* FindInstance(engine::di::TypeId contract);
};

} // namespace Runtime::Context
