/*
 * Offers index access and removal over views that already exist, and creates, parents or shows
 * none itself. The pointers come through the constructor or straight into the public vector, and
 * must be non-null and alive when they are used.
 */
#pragma once
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "quilvo/Abstracts/UiCollectionBase.h"

namespace Quilvo::Abstracts {

// Views placed in the scene beforehand. Removal destroys a view; Clear only forgets them.
template <class TView>
class UiStaticCollection : public engine::Behaviour, public virtual Interfaces::IUiStaticCollection<TView> {
public:
    explicit UiStaticCollection(std::vector<TView*> views = {}) : Views(std::move(views)) {}

    int Count() const override { return static_cast<int>(Views.size()); }
    TView& operator[](int index) const override {
        detail::CheckIndex(index, Views.size());
        return *Views[static_cast<std::size_t>(index)];
    }
    void RemoveAt(int index) override {
        detail::CheckIndex(index, Views.size());
        Views[static_cast<std::size_t>(index)]->DestroyView();
        // Later views move down by one: after RemoveAt(0) on three views, the one at index 1
        // answers to index 0.
        Views.erase(Views.begin() + index);
    }
    void Remove(TView& view) override {
        // The search compares addresses, so an equal but different view does not match.
        auto it = std::find(Views.begin(), Views.end(), &view);
        if (it == Views.end()) throw std::invalid_argument("UiCollection: the view is not in the collection");
        RemoveAt(static_cast<int>(it - Views.begin()));
    }
    void Clear() override { Views.clear(); }
    std::vector<TView*> GetEnumerator() const override { return Views; }

    // The scene's views, borrowed.
    std::vector<TView*> Views;
};

} // namespace Quilvo::Abstracts
