#pragma once
#include <type_traits>

namespace engine::di {

// What a class declares so that the container can build it and bind it without reflection.
//
//   class GameHudWindow : public WindowBase, public IInitializable {
//   public:
//       using Inject = engine::di::Args<ISignalBus&, IGameConfig&>;   // constructor parameters
//       using Interfaces = engine::di::Interfaces<IWindow, IInitializable>;
//       GameHudWindow(ISignalBus& bus, IGameConfig& config);
//   };
//
// Parameter forms of Args, each resolved from the container building the object:
//   T& / const T&      the one binding of T (an explicit argument of type T, or std::ref of a
//                      T, comes first)
//   T                  an explicit argument of type T, else a copy of the resolved T
//   T*                 the one binding of T, or null when T is not bound
//   std::vector<T*>    every binding of T in this container, in binding order
//   Named<P, value>    P resolved with the identifier value (an enumeration or integer)
// A class without Inject is built with its default constructor.
template <class... Parameters>
struct Args {};

// The interfaces a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo.
template <class... Contracts>
struct Interfaces {};

template <class Parameter, auto Identifier>
struct Named {};

namespace detail {
template <class T>
concept HasInjectArgs = requires { typename T::Inject; };
template <class T>
concept HasInterfaces = requires { typename T::Interfaces; };

template <class T>
constexpr bool IsInjectConstructible() {
    if constexpr (std::is_abstract_v<T>) return false;
    else if constexpr (HasInjectArgs<T>) return true;
    else return std::is_default_constructible_v<T>;
}
} // namespace detail

} // namespace engine::di
