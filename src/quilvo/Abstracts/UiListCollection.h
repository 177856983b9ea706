/*
 * Keeps views made from one template in a vector of raw pointers, in creation order. Create passes
 * each view through InstantiateView, Parametrize and OnCreated, and the last of these parents,
 * shows and appends it. Resize grows by the same path without parameters and shrinks through
 * RemoveAt, so every removal of a single view ends there.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "quilvo/Abstracts/UiCollectionBase.h"

namespace Quilvo::Abstracts {

// Views in creation order; removal destroys them.
template <class TView>
class UiListCollectionBase : public UiCollectionBase<TView>, public virtual Interfaces::IUiListCollectionBase<TView> {
public:
    int Count() const override { return static_cast<int>(_views.size()); }
    TView& operator[](int index) const override {
        detail::CheckIndex(index, _views.size());
        return *_views[static_cast<std::size_t>(index)];
    }
    void RemoveAt(int index) override {
        detail::CheckIndex(index, _views.size());
        // The view is destroyed before the erase, since the erase drops the pointer used to reach
        // it.
        _views[static_cast<std::size_t>(index)]->DestroyView();
        _views.erase(_views.begin() + index);
    }
    void Remove(TView& view) override {
        auto it = std::find(_views.begin(), _views.end(), &view);
        if (it == _views.end()) throw std::invalid_argument("UiCollection: the view is not in the collection");
        RemoveAt(static_cast<int>(it - _views.begin()));
    }
    void Clear() override {
        for (TView* view : _views) view->DestroyView();
        _views.clear();
    }
    // The caller gets a copy of the vector, so removing views while walking it does not disturb
    // the loop.
    std::vector<TView*> GetEnumerator() const override { return _views; }

protected:
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.push_back(&view);
    }

    std::vector<TView*> _views;
};

template <class TView, class... TParams>
class UiListCollectionOf : public UiListCollectionBase<TView>,
                           public virtual Interfaces::IUiListCollection<TParams..., TView> {
public:
    // Instantiates, parametrizes (with parameters), parents under the root, shows and appends.
    TView& Create(TParams... params) override {
        TView& view = this->InstantiateView();
        // Parametrize comes before OnCreated, so the view has its data when it is shown. With no
        // parameters the call is compiled out.
        if constexpr (sizeof...(TParams) > 0) view.Parametrize(params...);
        this->OnCreated(view);
        return view;
    }
};

// UiListCollection<TView>, UiListCollection<TParam1, TView> ... up to seven parameters.
template <class... Ts>
using UiListCollection = Interfaces::detail::ViewFirst<UiListCollectionOf, Ts...>;

// Grows or shrinks to a requested count; removes the oldest views first.
template <class TView>
class UiResizableListCollection : public UiListCollectionBase<TView>,
                                  public virtual Interfaces::IUiResizableListCollectionBase<TView> {
public:
    void Resize(int size) override {
        if (size < 0) throw std::invalid_argument("UiCollection: a size cannot be negative");
        while (this->Count() < size) this->OnCreated(this->InstantiateView());
        while (this->Count() > size) this->RemoveAt(0);
    }
};

} // namespace Quilvo::Abstracts
