#pragma once
#include <vector>

#include "quilvo/Interfaces/IUiFactory.h"
#include "quilvo/Interfaces/TypeList.h"

namespace Quilvo::Interfaces {

// Contracts of the view collections. Views are components owned by their scene objects; the
// collections hand out borrowed references. Enumeration answers a snapshot, so removing views
// while walking it is safe.

template <class TView>
class IUiCollectionBase {
public:
    virtual ~IUiCollectionBase() = default;
    virtual int Count() const = 0;
    virtual void Clear() = 0;
    virtual std::vector<TView*> GetEnumerator() const = 0;
};

// Positions outside 0..Count()-1 throw std::out_of_range; removing a view the list does not hold
// throws std::invalid_argument; nothing is destroyed then.
template <class TView>
class IUiListCollectionBase : public virtual IUiCollectionBase<TView> {
public:
    virtual TView& operator[](int index) const = 0;
    virtual void Remove(TView& view) = 0;
    virtual void RemoveAt(int index) = 0;
};

template <class TView>
class IUiPooledCollectionBase : public virtual IUiCollectionBase<TView> {
public:
    // Hides a live view and keeps it for the next Create; std::invalid_argument for a view that
    // is not live here.
    virtual void Despawn(TView& view) = 0;
};

template <class TView>
class IUiResizableListCollectionBase : public virtual IUiListCollectionBase<TView> {
public:
    // Appends new views or removes the oldest ones; a negative size throws std::invalid_argument.
    virtual void Resize(int size) = 0;
};

template <class TView>
class IUiStaticCollection : public virtual IUiListCollectionBase<TView> {};

// Keyed views. The indexer answers null for an absent key only in the insertion-ordered kind;
// the others throw std::out_of_range, as Remove of an absent key does everywhere.
template <class TKey, class TView>
class IUiUniqueCollectionBase : public virtual IUiCollectionBase<TView> {
public:
    virtual TView* operator[](const TKey& key) const = 0;
    virtual void Remove(const TKey& key) = 0;
    virtual bool Contains(const TKey& key) const = 0;
};

template <class TKey, class TView>
class IUiUniqueStaticCollection : public virtual IUiUniqueCollectionBase<TKey, TView> {};

// IUiCollection<TParam1, ..., TView>: a collection that creates its views (zero to seven
// parameters, the view last).
template <class... Ts>
class IUiCollection : public virtual IUiCollectionBase<detail::Last<Ts...>>, public virtual IUiFactory<Ts...> {};

template <class... Ts>
class IUiListCollection : public virtual IUiListCollectionBase<detail::Last<Ts...>>, public virtual IUiCollection<Ts...> {};

template <class... Ts>
class IUiPooledCollection : public virtual IUiPooledCollectionBase<detail::Last<Ts...>>,
                            public virtual IUiCollection<Ts...> {};

// IUiUniqueCollection<TKey, TParam1, ..., TView>: created views are parametrized with the key
// first and kept under their Key().
template <class TKey, class... Ts>
class IUiUniqueCollection : public virtual IUiUniqueCollectionBase<TKey, detail::Last<Ts...>>,
                            public virtual IUiCollection<TKey, Ts...> {};

} // namespace Quilvo::Interfaces
