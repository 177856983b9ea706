/*
 * Recycles views between two vectors, the live ones and the pool. Create gets a view from
 * SpawnView, parametrizes it and lets OnCreated make it live; Despawn takes it back the other way.
 * Between SpawnView and OnCreated a view is in neither vector, so the two calls belong together.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "quilvo/Abstracts/UiCollectionBase.h"

namespace Quilvo::Abstracts {

// Removed views are hidden and reused by the next Create (parametrized anew).
template <class TView>
class UiPooledCollectionBase : public UiCollectionBase<TView>,
                               public virtual Interfaces::IUiPooledCollectionBase<TView> {
public:
    // Live views only.
    int Count() const override { return static_cast<int>(_views.size()); }
    int PoolCount() const { return static_cast<int>(_pool.size()); }

    void Despawn(TView& view) override {
        auto it = std::find(_views.begin(), _views.end(), &view);
        if (it == _views.end()) throw std::invalid_argument("UiCollection: the view is not live in the collection");
        _views.erase(it);
        view.Hide();
        // The hook runs when the view is hidden and no longer live but not yet pooled, so a Create
        // made from inside it cannot be handed this same view.
        OnDespawn(view);
        _pool.push_back(&view);
    }
    // Each Despawn erases an entry of the vector, which would break an iterator loop, so the front
    // is taken again until nothing is left.
    void Clear() override {
        while (!_views.empty()) Despawn(*_views.front());
    }
    std::vector<TView*> GetEnumerator() const override { return _views; }

protected:
    virtual void OnDespawn(TView& view) { (void)view; }

    TView& SpawnView() {
        if (_pool.empty()) return this->InstantiateView();
        // The pool is a queue: after despawning A and then B, the next Create reuses A.
        TView* view = _pool.front();
        _pool.erase(_pool.begin());
        return *view;
    }
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.push_back(&view);
    }

    std::vector<TView*> _views;
    std::vector<TView*> _pool;
};

template <class TView, class... TParams>
class UiPooledCollectionOf : public UiPooledCollectionBase<TView>,
                             public virtual Interfaces::IUiPooledCollection<TParams..., TView> {
public:
    TView& Create(TParams... params) override {
        TView& view = this->SpawnView();
        if constexpr (sizeof...(TParams) > 0) view.Parametrize(params...);
        this->OnCreated(view);
        return view;
    }
};

// UiPooledCollection<TView>, UiPooledCollection<TParam1, TView> ... up to seven parameters.
template <class... Ts>
using UiPooledCollection = Interfaces::detail::ViewFirst<UiPooledCollectionOf, Ts...>;

} // namespace Quilvo::Abstracts
