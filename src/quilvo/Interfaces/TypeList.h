#pragma once
#include <cstddef>
#include <tuple>
#include <type_traits>

namespace Quilvo::Interfaces::detail {

// Splits a pack whose last type is the view: Last<P1, P2, TView> is TView, and
// ApplyFront<F, P1, P2, TView> is F<TView, P1, P2>.
template <class... Ts>
using Last = std::tuple_element_t<sizeof...(Ts) - 1, std::tuple<Ts...>>;

template <template <class, class...> class F, class Done, class... Rest>
struct RotateLast;
template <template <class, class...> class F, class... Done, class TLast>
struct RotateLast<F, std::tuple<Done...>, TLast> {
    using Type = F<TLast, Done...>;
};
template <template <class, class...> class F, class... Done, class THead, class... TRest>
    requires(sizeof...(TRest) > 0)
struct RotateLast<F, std::tuple<Done...>, THead, TRest...> {
    using Type = typename RotateLast<F, std::tuple<Done..., THead>, TRest...>::Type;
};

template <template <class, class...> class F, class... Ts>
using ViewFirst = typename RotateLast<F, std::tuple<>, Ts...>::Type;

} // namespace Quilvo::Interfaces::detail
