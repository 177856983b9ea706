#pragma once

namespace Quilvo::Interfaces {

// A view that a collection hands its creation parameters: IParametrizedView<TParam1, ...> with
// one to seven parameters. IParametrizedView<> is the common marker of all of them.
template <class... TParams>
class IParametrizedView;

template <>
class IParametrizedView<> {
public:
    virtual ~IParametrizedView() = default;
};

template <class... TParams>
class IParametrizedView : public virtual IParametrizedView<> {
public:
    static_assert(sizeof...(TParams) <= 7, "a view takes at most seven parameters");
    virtual void Parametrize(TParams... params) = 0;
};

} // namespace Quilvo::Interfaces
