#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "shell/Extensions/IFactory.h"

namespace Runtime::Extensions::BindFactoryExtensions {

// Binds the factory interface of TContract for the parameters TParams (none to three) to
// TFactory, single.
template <class TContract, class TFactory, class... TParams>
auto BindFactoryInterface(engine::di::Container& container) {
    static_assert(sizeof...(TParams) <= 3, "factories take at most three parameters");
    using Interface = IFactory<std::shared_ptr<TContract>, TParams...>;
    static_assert(std::is_base_of_v<Interface, TFactory>, "the factory type implements the factory interface");
    auto binder = container.Bind<Interface>();
    binder.template To<TFactory>().AsSingle();
    return binder;
}

} // namespace Runtime::Extensions::BindFactoryExtensions
