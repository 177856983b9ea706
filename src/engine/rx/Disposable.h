#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::rx {

// Something that ends a subscription, a timer or another resource. Dispose is idempotent.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

// Runs an action once, on the first Dispose.
class Disposable final : public IDisposable {
public:
    explicit Disposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}
    static DisposablePtr Create(std::function<void()> onDispose) {
        return std::make_shared<Disposable>(std::move(onDispose));
    }
    static DisposablePtr Empty() { return std::make_shared<Disposable>(nullptr); }

    void Dispose() override {
        if (auto action = std::exchange(_onDispose, nullptr)) action();
    }
    bool IsDisposed() const { return !_onDispose; }

private:
    std::function<void()> _onDispose;
};

// Owns many disposables; disposing it disposes them all, in the order they were added. Anything
// added after Dispose is disposed at once.
class CompositeDisposable final : public IDisposable {
public:
    ~CompositeDisposable() override = default;

    void Add(DisposablePtr item) {
        if (!item) return;
        if (_disposed) {
            item->Dispose();
            return;
        }
        _items.push_back(std::move(item));
    }
    // Disposes the current items and keeps accepting new ones.
    void Clear() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& item : items) item->Dispose();
    }
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        Clear();
    }
    bool IsDisposed() const { return _disposed; }
    size_t Count() const { return _items.size(); }

private:
    std::vector<DisposablePtr> _items;
    bool _disposed = false;
};

// Holds at most one disposable; setting a new one disposes the previous.
class SerialDisposable final : public IDisposable {
public:
    void Set(DisposablePtr item) {
        if (_disposed) {
            if (item) item->Dispose();
            return;
        }
        auto previous = std::exchange(_current, std::move(item));
        if (previous) previous->Dispose();
    }
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        if (auto current = std::exchange(_current, nullptr)) current->Dispose();
    }
    bool IsDisposed() const { return _disposed; }

private:
    DisposablePtr _current;
    bool _disposed = false;
};

// Disposes the held subscription when it goes out of scope.
class ScopedDisposable {
public:
    ScopedDisposable() = default;
    explicit ScopedDisposable(DisposablePtr item) : _item(std::move(item)) {}
    ScopedDisposable(ScopedDisposable&&) noexcept = default;
    ScopedDisposable& operator=(ScopedDisposable&& other) noexcept {
        if (this != &other) {
            Reset();
            _item = std::move(other._item);
        }
        return *this;
    }
    ~ScopedDisposable() { Reset(); }
    void Reset() {
        if (auto item = std::exchange(_item, nullptr)) item->Dispose();
    }

private:
    DisposablePtr _item;
};

} // namespace engine::rx
