#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "shell/Extensions/IFactory.h"

namespace Runtime::Extensions::BindDefaultValueWithFactoryExtension {

// The product when there is one, else the default (borrowed).
template <class TContract>
std::shared_ptr<TContract> GetTContract(std::shared_ptr<TContract> product, TContract& defaultValue) {
    if (product) return product;
    return std::shared_ptr<TContract>(std::shared_ptr<TContract>(), &defaultValue);
}

// Resolves the current TContract as the default, then rebinds TContract in this container to a
// single made on first resolve: TFactory's product, or the default when the product is null.
// The default stays owned by the container that made it.
template <class TContract, class TFactory>
void RebindValue(engine::di::Container& container) {
    static_assert(std::is_base_of_v<IFactory<std::shared_ptr<TContract>>, TFactory>,
                  "the factory makes shared pointers of the contract");
    TContract& defaultValue = container.Resolve<TContract>();
    container.Rebind<TContract>()
        .FromMethod([&defaultValue](engine::di::Container& c) {
            auto factory = c.Instantiate<TFactory>();
            return GetTContract<TContract>(factory->Create(), defaultValue);
        })
        .AsSingle();
}

} // namespace Runtime::Extensions::BindDefaultValueWithFactoryExtension
