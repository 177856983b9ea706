/*
 * Hides a ContractBinder, whose type varies with its contracts, behind one non-template class. The
 * constructor moves the binder into an Impl for those contracts, and each option call travels
 * through the virtual Base to that binder. The options return the same object, so calls can be
 * chained.
 */
#pragma once
#include <memory>
#include <utility>

#include "engine/di/Container.h"

namespace Runtime::Context {

// A binding under way whose contracts are known only at run time (the interfaces of a
// substitute type): the fluent options of ContractBinder behind one type.
class SubstituteBinder {
public:
    // The contracts are deduced from the argument; after construction only Impl knows them.
    template <class... Contracts>
    explicit SubstituteBinder(engine::di::ContractBinder<Contracts...> binder)
        : _impl(std::make_unique<Impl<Contracts...>>(std::move(binder))) {}

    SubstituteBinder& AsSingle() { return _impl->AsSingle(), *this; }
    SubstituteBinder& AsTransient() { return _impl->AsTransient(), *this; }
    SubstituteBinder& NonLazy() { return _impl->NonLazy(), *this; }
    SubstituteBinder& WithId(engine::di::Id id) { return _impl->WithId(std::move(id)), *this; }
    SubstituteBinder& WithExecutionOrder(int order) { return _impl->WithExecutionOrder(order), *this; }

private:
    struct Base {
        // Virtual because _impl deletes the Impl, and the binder inside it, through a Base
        // pointer.
        virtual ~Base() = default;
        virtual void AsSingle() = 0;
        virtual void AsTransient() = 0;
        virtual void NonLazy() = 0;
        virtual void WithId(engine::di::Id id) = 0;
        virtual void WithExecutionOrder(int order) = 0;
    };
    template <class... Contracts>
    struct Impl final : Base {
        explicit Impl(engine::di::ContractBinder<Contracts...> b) : Binder(std::move(b)) {}
        void AsSingle() override { Binder.AsSingle(); }
        void AsTransient() override { Binder.AsTransient(); }
        void NonLazy() override { Binder.NonLazy(); }
        void WithId(engine::di::Id id) override { Binder.WithId(std::move(id)); }
        void WithExecutionOrder(int order) override { Binder.WithExecutionOrder(order); }
        engine::di::ContractBinder<Contracts...> Binder;
    };
    // Sole owner, so this class can be moved but not copied; a moved-from binder holds null and
    // its options must not be called.
    std::unique_ptr<Base> _impl;
};

} // namespace Runtime::Context
