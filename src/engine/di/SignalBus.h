#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility> // engine/rx/Disposable.h uses std::exchange

#include "engine/di/ContainerError.h"
#include "engine/di/Id.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalDesc.h"
#include "engine/di/TypeId.h"
#include "engine/rx/Observable.h"

namespace engine {
class GameObject;
}

namespace engine::di {

namespace detail {
class StreamBase {
public:
    virtual ~StreamBase() = default;
};
} // namespace detail

// Broadcast messages between objects that do not know each other.
//
// A signal is any type, declared before use with an optional identifier; a (type, identifier)
// pair is one signal. Subscribers receive `const T&`: every subscriber of one fire sees the same
// object. Delivery is synchronous and in subscription order; a subscriber that fires again
// nests that delivery inside its own. A subscriber added during a delivery first hears the next
// fire; one disposed during a delivery hears nothing more.
//
// A bus may have a parent (a scene context's bus has the project's): signals not declared here
// are fired and subscribed on the nearest ancestor that declares them. Subscriptions made
// through this bus end when it is disposed, including those held by an ancestor, so a scene's
// subscribers never outlive their scene. The parent must outlive the child.
//
// A disposed bus ignores fires and answers already-disposed subscriptions. Main thread only.
class SignalBus final : public IDisposable {
public:
    explicit SignalBus(SignalBusDesc desc = {}, SignalBus* parent = nullptr);
    ~SignalBus() override;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Throws SignalError when (T, identifier) is already declared on this bus.
    template <class T>
    void DeclareSignal(const SignalDesc& desc = {}) {
        DeclareErased(TypeId::Of<T>(), typeid(T), desc);
    }
    // Declared here or on an ancestor.
    template <class T>
    bool IsDeclared(const Id& id = {}) const {
        return IsDeclaredErased(TypeId::Of<T>(), id);
    }

    // Throws SignalError for an undeclared signal, and when the signal has no subscriber and is
    // declared to throw in that case.
    template <class T>
    void Fire(const T& signal, const Id& id = {}) {
        FireErased(TypeId::Of<T>(), &signal, id);
    }
    // Fires `signal` as its runtime type (a signal known only through a polymorphic base).
    template <class B>
    void FireObject(const B& signal, const Id& id = {}) {
        if constexpr (std::is_polymorphic_v<B>) {
            FireRuntime(typeid(signal), dynamic_cast<const void*>(&signal), id);
        } else {
            FireRuntime(typeid(B), &signal, id);
        }
    }

    // `handler` takes (const T&) or nothing. Disposing the answer ends the subscription; tie it
    // to its owner's lifetime (a CompositeDisposable, an object's lifetime). Throws SignalError
    // for an undeclared signal.
    template <class T, class F>
    rx::DisposablePtr Subscribe(F&& handler, const Id& id = {}) {
        Handler erased;
        if constexpr (std::is_invocable_v<F&, const T&>) {
            erased = [f = std::forward<F>(handler)](const void* s) mutable { f(*static_cast<const T*>(s)); };
        } else {
            static_assert(std::is_invocable_v<F&>, "a signal handler takes (const T&) or nothing");
            erased = [f = std::forward<F>(handler)](const void*) mutable { f(); };
        }
        return SubscribeErased(TypeId::Of<T>(), std::move(erased), id);
    }

    // As Subscribe, and the subscription also ends when `owner` is destroyed.
    template <class T, class F>
    rx::DisposablePtr SubscribeUntilDestroyed(GameObject& owner, F&& handler, const Id& id = {}) {
        rx::DisposablePtr subscription = Subscribe<T>(std::forward<F>(handler), id);
        TieToObject(subscription, owner);
        return subscription;
    }

    // The signal as a stream; the stream is owned by the bus and lives as long as it.
    template <class T>
    rx::IObservable<T>& GetStream(const Id& id = {});

    // Current subscribers of (T, identifier), on the bus that declares it.
    template <class T>
    std::size_t SubscriberCount(const Id& id = {}) const {
        return SubscriberCountErased(TypeId::Of<T>(), id);
    }

    void Dispose() override;
    bool IsDisposed() const;
    SignalBus* Parent() const;
    EMissingSubscriber DefaultMissingSubscriber() const;

private:
    using Handler = std::function<void(const void*)>;

    void DeclareErased(TypeId type, const std::type_info& info, const SignalDesc& desc);
    bool IsDeclaredErased(TypeId type, const Id& id) const;
    void FireErased(TypeId type, const void* signal, const Id& id);
    void FireRuntime(const std::type_info& info, const void* signal, const Id& id);
    rx::DisposablePtr SubscribeErased(TypeId type, Handler handler, const Id& id);
    std::size_t SubscriberCountErased(TypeId type, const Id& id) const;
    static void TieToObject(const rx::DisposablePtr& subscription, GameObject& owner);
    detail::StreamBase* FindStream(TypeId type, const Id& id) const;
    void AddStream(TypeId type, const Id& id, std::unique_ptr<detail::StreamBase> stream);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

namespace detail {
template <class T>
class SignalStream final : public StreamBase, public rx::IObservable<T> {
public:
    SignalStream(SignalBus& bus, Id id) : _bus(&bus), _id(std::move(id)) {}
    rx::DisposablePtr Subscribe(std::function<void(const T&)> onNext) override {
        return _bus->Subscribe<T>(std::move(onNext), _id);
    }

private:
    SignalBus* _bus;
    Id _id;
};
} // namespace detail

template <class T>
rx::IObservable<T>& SignalBus::GetStream(const Id& id) {
    if (auto* stream = FindStream(TypeId::Of<T>(), id)) return static_cast<detail::SignalStream<T>&>(*stream);
    auto stream = std::make_unique<detail::SignalStream<T>>(*this, id);
    auto& result = *stream;
    AddStream(TypeId::Of<T>(), id, std::move(stream));
    return result;
}

} // namespace engine::di
