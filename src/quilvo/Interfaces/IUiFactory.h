#pragma once
#include <type_traits>

#include "quilvo/Interfaces/IParametrizedView.h"
#include "quilvo/Interfaces/TypeList.h"

namespace Quilvo::Interfaces {

// Makes views: IUiFactory<TView> (no parameters) or IUiFactory<TParam1, ..., TView> with up to
// seven parameters, whose view must be an IParametrizedView of the same parameter types.
// IUiFactory<> is the common marker. The view is owned by its scene.
template <class... Ts>
class IUiFactory;

template <>
class IUiFactory<> {
public:
    virtual ~IUiFactory() = default;
};

namespace detail {
template <class TView, class... TParams>
class UiFactoryOf : public virtual IUiFactory<> {
public:
    static_assert(sizeof...(TParams) <= 7, "a factory takes at most seven parameters");
    static_assert(sizeof...(TParams) == 0 || std::is_base_of_v<IParametrizedView<TParams...>, TView>,
                  "the view of a factory with parameters is an IParametrizedView of the same parameters");
    virtual TView& Create(TParams... params) = 0;
};
} // namespace detail

template <class... Ts>
class IUiFactory : public virtual detail::ViewFirst<detail::UiFactoryOf, Ts...> {};

} // namespace Quilvo::Interfaces
