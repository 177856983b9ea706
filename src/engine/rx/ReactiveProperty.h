#pragma once
#include <memory>

#include "engine/rx/Observable.h"

namespace engine::rx {

// An observable value: Subscribe delivers the current value at once, then every change.
// SetValue notifies only when the new value differs (operator==); SetValueAndForceNotify always.
template <class T>
class ReactiveProperty : public IObservable<T> {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (_value == value) return;
        _value = std::move(value);
        _observers.Notify(_value);
    }
    void SetValueAndForceNotify(T value) {
        _value = std::move(value);
        _observers.Notify(_value);
    }

    DisposablePtr Subscribe(std::function<void(const T&)> onNext) override {
        auto callback = onNext;
        auto subscription = _observers.Add(std::move(onNext));
        callback(_value);
        return subscription;
    }
    // Subscribes without the immediate delivery of the current value.
    DisposablePtr SubscribeToChanges(std::function<void(const T&)> onNext) {
        return _observers.Add(std::move(onNext));
    }
    size_t ObserverCount() const { return _observers.Count(); }

private:
    T _value{};
    ObserverList<T> _observers;
};

template <class T>
using ReactivePropertyPtr = std::shared_ptr<ReactiveProperty<T>>;

} // namespace engine::rx
