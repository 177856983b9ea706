/*
 * Stores views under the key each one reports. Create instantiates a view, parametrizes it with
 * the key and passes it to OnCreated, which reads Key() and inserts it into the chosen storage.
 * The storage kind settles the enumeration order, while a separate flag settles how the indexer
 * treats an absent key. The static variant instead maps existing views in its constructor. In all
 * of them a view's key must not change while it is stored, because entries are not rekeyed.
 */
#pragma once
#include <list>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "quilvo/Abstracts/UiCollectionBase.h"
#include "quilvo/Interfaces/IUniqueView.h"

namespace Quilvo::Abstracts {

namespace detail {
// Offers the same operations as OrderedViews, so UiKeyedCollectionBase can take either as
// TStorage. TKey needs a std::hash and equality. Find answers null for an absent key.
template <class TKey, class TView>
class HashViews {
public:
    TView* Find(const TKey& key) const {
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : it->second;
    }
    // On a repeated key emplace changes nothing and the result is false, so the first view stays.
    bool Insert(const TKey& key, TView* view) { return _map.emplace(key, view).second; }
    void Erase(const TKey& key) { _map.erase(key); }
    std::vector<TView*> Values() const {
        std::vector<TView*> values;
        values.reserve(_map.size());
        for (const auto& [key, view] : _map) values.push_back(view);
        return values;
    }
    std::size_t Size() const { return _map.size(); }
    void Clear() { _map.clear(); }

private:
    std::unordered_map<TKey, TView*> _map;
};

// A list holds the order and a hash map leads from a key to its list node. List iterators survive
// insertions and the erasing of other nodes, which is what lets the map keep them.
template <class TKey, class TView>
class OrderedViews {
public:
    TView* Find(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : it->second->second;
    }
    bool Insert(const TKey& key, TView* view) {
        // The list itself would accept a repeated key, so the check must come before the append or
        // the two containers would disagree.
        if (_index.contains(key)) return false;
        _order.emplace_back(key, view);
        _index.emplace(key, std::prev(_order.end()));
        return true;
    }
    void Erase(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return;
        // The list node goes first, because the iterator to it lives in the map entry that the
        // next line erases.
        _order.erase(it->second);
        _index.erase(it);
    }
    // Inserting keys 3, 1, 2 gives their views in that order; erasing 1 and inserting it again
    // gives 3, 2, 1.
    std::vector<TView*> Values() const {
        std::vector<TView*> values;
        values.reserve(_order.size());
        for (const auto& [key, view] : _order) values.push_back(view);
        return values;
    }
    std::size_t Size() const { return _order.size(); }
    void Clear() {
        _index.clear();
        _order.clear();
    }

private:
    std::list<std::pair<TKey, TView*>> _order;
    std::unordered_map<TKey, typename std::list<std::pair<TKey, TView*>>::iterator> _index;
};
} // namespace detail

// Views kept under the key each one carries (IUniqueView<TKey>). Creating a view whose key is
// already present throws std::invalid_argument; the new view is destroyed, not kept, and the
// stored one stays. Absent keys throw std::out_of_range, except for the ordered kind's indexer.
template <class TKey, class TView, template <class, class> class TStorage, bool AbsentIsNull>
class UiKeyedCollectionBase : public UiCollectionBase<TView>,
                              public virtual Interfaces::IUiUniqueCollectionBase<TKey, TView> {
    static_assert(std::is_base_of_v<Interfaces::IUniqueView<TKey>, TView>, "a keyed collection holds IUniqueView");

public:
    int Count() const override { return static_cast<int>(_views.Size()); }
    TView* operator[](const TKey& key) const override {
        TView* view = _views.Find(key);
        // OnCreated stores addresses of real views, so a null here means the key is absent and not
        // that a null was stored.
        if (!view && !AbsentIsNull) throw std::out_of_range("UiCollection: key not found");
        return view;
    }
    bool Contains(const TKey& key) const override { return _views.Find(key) != nullptr; }
    void Remove(const TKey& key) override {
        TView* view = _views.Find(key);
        if (!view) throw std::out_of_range("UiCollection: key not found");
        view->DestroyView();
        _views.Erase(key);
    }
    void Clear() override {
        for (TView* view : _views.Values()) view->DestroyView();
        _views.Clear();
    }
    std::vector<TView*> GetEnumerator() const override { return _views.Values(); }

protected:
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        // The base call has already parented and shown the view when its key is tested. A refused
        // view is destroyed here because the throw keeps Create from returning it, leaving the
        // caller no reference to clean up with.
        if (!_views.Insert(view.Key(), &view)) {
            view.DestroyView();
            throw std::invalid_argument("UiCollection: duplicate key");
        }
    }

    TStorage<TKey, TView> _views;
};

// In the platform's hash-map order, which is unspecified.
template <class TKey, class TView>
using UiUniqueCollectionBase = UiKeyedCollectionBase<TKey, TView, detail::HashViews, false>;
// In insertion order; looking up an absent key answers null.
template <class TKey, class TView>
using UiUniqueOrderedCollectionBase = UiKeyedCollectionBase<TKey, TView, detail::OrderedViews, true>;

// TBase picks the storage kind. TView comes first here, although the public aliases name it last,
// so that the parameter pack can close the list.
template <template <class, class> class TBase, class TView, class TKey, class... TParams>
class UiKeyedCollectionOf : public TBase<TKey, TView>,
                            public virtual Interfaces::IUiUniqueCollection<TKey, TParams..., TView> {
public:
    // Instantiates, calls Parametrize(key, params...), parents, shows and stores under Key().
    TView& Create(TKey key, TParams... params) override {
        TView& view = this->InstantiateView();
        // The view must take over the key here, since storing uses its Key() and not this
        // argument. If Create(5) made a view reporting 7, it would be found under 7 and not under
        // 5.
        view.Parametrize(key, params...);
        this->OnCreated(view);
        return view;
    }
};

namespace detail {
// Fixes the storage kind, leaving a template that takes types alone, the form ViewFirst is given.
template <class TView, class TKey, class... TParams>
using UniqueOf = UiKeyedCollectionOf<UiUniqueCollectionBase, TView, TKey, TParams...>;
template <class TView, class TKey, class... TParams>
using UniqueOrderedOf = UiKeyedCollectionOf<UiUniqueOrderedCollectionBase, TView, TKey, TParams...>;
} // namespace detail

// UiUniqueCollection<TKey, TView>, UiUniqueCollection<TKey, TParam1, TView> ... up to six
// parameters after the key; the ordered form keeps insertion order.
template <class... Ts>
using UiUniqueCollection = Interfaces::detail::ViewFirst<detail::UniqueOf, Ts...>;
template <class... Ts>
using UiUniqueOrderedCollection = Interfaces::detail::ViewFirst<detail::UniqueOrderedOf, Ts...>;

// Views placed in the scene beforehand, mapped by key when the component is made (a repeated key
// throws std::invalid_argument). Removal and Clear destroy views.
template <class TKey, class TView>
class UiUniqueStaticCollection : public engine::Behaviour, public virtual Interfaces::IUiUniqueStaticCollection<TKey, TView> {
    static_assert(std::is_base_of_v<Interfaces::IUniqueView<TKey>, TView>, "a keyed collection holds IUniqueView");

public:
    // The loop reads _list because the argument has been moved from. Key() is called on each
    // pointer, so none may be null.
    explicit UiUniqueStaticCollection(std::vector<TView*> views) : _list(std::move(views)) {
        for (TView* view : _list)
            if (!_views.emplace(view->Key(), view).second) throw std::invalid_argument("UiCollection: duplicate key");
    }

    int Count() const override { return static_cast<int>(_views.size()); }
    TView* operator[](const TKey& key) const override {
        auto it = _views.find(key);
        if (it == _views.end()) throw std::out_of_range("UiCollection: key not found");
        return it->second;
    }
    bool Contains(const TKey& key) const override { return _views.contains(key); }
    void Remove(const TKey& key) override {
        auto it = _views.find(key);
        if (it == _views.end()) throw std::out_of_range("UiCollection: key not found");
        // The pointer is copied out because the map entry is gone by the time _list is searched
        // for it.
        TView* view = it->second;
        view->DestroyView();
        _views.erase(it);
        std::erase(_list, view);
    }
    void Clear() override {
        for (const auto& [key, view] : _views) view->DestroyView();
        _views.clear();
        _list.clear();
    }
    // These come in hash-map order, while Views() keeps the order given to the constructor.
    std::vector<TView*> GetEnumerator() const override {
        std::vector<TView*> values;
        for (const auto& [key, view] : _views) values.push_back(view);
        return values;
    }
    const std::vector<TView*>& Views() const { return _list; }

private:
    // Both members hold the same views, so a removal has to update the two together.
    std::vector<TView*> _list;
    std::unordered_map<TKey, TView*> _views;
};

} // namespace Quilvo::Abstracts
