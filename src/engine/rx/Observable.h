#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine::rx {

struct Unit {
    bool operator==(const Unit&) const = default;
};

// A stream of values. Subscribe answers the subscription; disposing it stops delivery at once,
// also while a delivery is in progress.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual DisposablePtr Subscribe(std::function<void(const T&)> onNext) = 0;
};

// The list of observers behind Subject and ReactiveProperty. Delivery is synchronous, in
// subscription order; observers added during a delivery first receive the next value; observers
// removed during a delivery receive nothing more. Re-entrant delivery (an observer that causes
// another value) is allowed and nested.
template <class T>
class ObserverList {
public:
    ObserverList() : _state(std::make_shared<State>()) {}
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList() { _state->Alive = false; }

    DisposablePtr Add(std::function<void(const T&)> onNext) {
        auto node = std::make_shared<Node>(Node{std::move(onNext), true});
        _state->Nodes.push_back(node);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Node> weakNode = node;
        return Disposable::Create([weakState, weakNode] {
            auto n = weakNode.lock();
            if (!n || !n->Active) return;
            n->Active = false;
            if (auto state = weakState.lock()) {
                ++state->Dead;
                state->Compact();
            }
        });
    }

    void Notify(const T& value) {
        auto state = _state; // keeps the list alive if an observer destroys the owner
        ++state->Depth;
        const size_t count = state->Nodes.size();
        for (size_t i = 0; i < count && state->Alive; ++i) {
            auto node = state->Nodes[i]; // copy: the vector may grow during the call
            if (node->Active) node->OnNext(value);
        }
        --state->Depth;
        state->Compact();
    }

    size_t Count() const { return _state->Nodes.size() - _state->Dead; }

    void Clear() {
        for (auto& node : _state->Nodes) node->Active = false;
        _state->Dead = _state->Nodes.size();
        _state->Compact();
    }

private:
    struct Node {
        std::function<void(const T&)> OnNext;
        bool Active;
    };
    struct State {
        std::vector<std::shared_ptr<Node>> Nodes;
        size_t Dead = 0;
        int Depth = 0;
        bool Alive = true;
        void Compact() {
            if (Depth > 0 || Dead == 0) return;
            std::erase_if(Nodes, [](const std::shared_ptr<Node>& n) { return !n->Active; });
            Dead = 0;
        }
    };
    std::shared_ptr<State> _state;
};

// A hot stream: OnNext delivers to the current observers.
template <class T>
class Subject : public IObservable<T> {
public:
    DisposablePtr Subscribe(std::function<void(const T&)> onNext) override {
        return _observers.Add(std::move(onNext));
    }
    void OnNext(const T& value) { _observers.Notify(value); }
    bool HasObservers() const { return _observers.Count() > 0; }
    size_t ObserverCount() const { return _observers.Count(); }

private:
    ObserverList<T> _observers;
};

} // namespace engine::rx
