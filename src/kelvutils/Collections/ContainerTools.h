#pragma once
// Functional queries over sequences and maps that answer a fallback instead of failing.
//
// A sequence is anything indexable with size() and operator[] (std::vector, std::array,
// std::span, std::deque); the walk goes by index from 0 and reads size() again before every
// step, so an action that grows or shrinks the sequence is seen. A map is anything with find(),
// key_type and mapped_type (std::map, std::unordered_map); "enumeration order" is the map's own.
// Where an operation accepts an absent sequence or map, it takes a pointer; null is absent.
// A fallback left out is the element type's value-initialised default. Results that are lists
// are new vectors; only Remove, RenameKey, Pop and AddNotNull change their input.
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace ContainerTools {

template <class S>
concept Sequence = requires(const S& s, std::size_t i) {
    { s.size() } -> std::convertible_to<std::size_t>;
    s[i];
};

template <class M>
concept Dictionary = requires(const M& m, const typename M::key_type& k) {
    typename M::mapped_type;
    m.find(k);
    m.end();
};

template <Sequence S>
using ElementOf = std::remove_cvref_t<decltype(std::declval<S&>()[0])>;

// --- element access -------------------------------------------------------------------------

template <Sequence S, class T = ElementOf<S>>
T At(const S* seq, long long index, T ifNotInRange = T{}) {
    if (!seq || index < 0 || static_cast<unsigned long long>(index) >= seq->size()) return ifNotInRange;
    return (*seq)[static_cast<std::size_t>(index)];
}
template <Sequence S, class T = ElementOf<S>>
T At(const S& seq, long long index, T ifNotInRange = T{}) {
    return At(&seq, index, std::move(ifNotInRange));
}

template <Dictionary M, class V = typename M::mapped_type>
V At(const M* dict, const typename M::key_type& key, V ifAbsent = V{}) {
    if (!dict) return ifAbsent;
    auto it = dict->find(key);
    return it == dict->end() ? ifAbsent : it->second;
}
template <Dictionary M, class V = typename M::mapped_type>
V At(const M& dict, const typename M::key_type& key, V ifAbsent = V{}) {
    return At(&dict, key, std::move(ifAbsent));
}

// `random` is the engine's generator (or anything with Range(int min, int maxExclusive)).
template <Sequence S, class R, class T = ElementOf<S>>
T AtRandom(const S* seq, R& random, T ifEmpty = T{}) {
    if (!seq || seq->size() == 0) return ifEmpty;
    const int index = random.Range(0, static_cast<int>(seq->size()));
    return (*seq)[static_cast<std::size_t>(index)];
}
template <Sequence S, class R, class T = ElementOf<S>>
T AtRandom(const S& seq, R& random, T ifEmpty = T{}) {
    return AtRandom(&seq, random, std::move(ifEmpty));
}

template <Sequence S, class T = ElementOf<S>>
T Last(const S& list, T ifEmpty = T{}) {
    return list.size() == 0 ? ifEmpty : list[list.size() - 1];
}

// --- queries ----------------------------------------------------------------------------------

template <Sequence S, class F>
std::vector<ElementOf<S>> Filter(const S& seq, F&& func) {
    std::vector<ElementOf<S>> out;
    for (std::size_t i = 0; i < seq.size(); ++i)
        if (func(seq[i])) out.push_back(seq[i]);
    return out;
}

// `func` takes the element, or the element and its index.
template <Sequence S, class F>
auto Map(const S& seq, F&& func) {
    using E = ElementOf<S>;
    if constexpr (std::is_invocable_v<F&, const E&, int>) {
        std::vector<std::decay_t<std::invoke_result_t<F&, const E&, int>>> out;
        for (std::size_t i = 0; i < seq.size(); ++i) out.push_back(func(seq[i], static_cast<int>(i)));
        return out;
    } else {
        std::vector<std::decay_t<std::invoke_result_t<F&, const E&>>> out;
        for (std::size_t i = 0; i < seq.size(); ++i) out.push_back(func(seq[i]));
        return out;
    }
}

template <Dictionary M>
std::vector<typename M::mapped_type> ToList(const M& dict) {
    std::vector<typename M::mapped_type> out;
    for (const auto& pair : dict) out.push_back(pair.second);
    return out;
}

template <Sequence S, class F, class A>
A Fold(const S& seq, F&& func, A acc) {
    for (std::size_t i = 0; i < seq.size(); ++i) acc = func(std::move(acc), seq[i]);
    return acc;
}
// Seeds with the first element; an empty sequence answers the default value.
template <Sequence S, class F>
ElementOf<S> Fold(const S& seq, F&& func) {
    if (seq.size() == 0) return ElementOf<S>{};
    ElementOf<S> acc = seq[0];
    for (std::size_t i = 1; i < seq.size(); ++i) acc = func(std::move(acc), seq[i]);
    return acc;
}

template <Sequence S, class F>
int Sum(const S& list, F&& func, int acc = 0) {
    for (std::size_t i = 0; i < list.size(); ++i) acc += static_cast<int>(func(list[i]));
    return acc;
}

// The element with the smallest float key; the later of equal keys wins. `ifEmpty` also when
// no key compares with the starting bound (every key NaN or +infinity).
template <Sequence S, class F, class T = ElementOf<S>>
T MinValue(const S* seq, F&& func, T ifEmpty = T{}) {
    if (!seq) return ifEmpty;
    float best = std::numeric_limits<float>::max();
    const ElementOf<S>* found = nullptr;
    for (std::size_t i = 0; i < seq->size(); ++i) {
        const float key = static_cast<float>(func((*seq)[i]));
        if (key <= best) {
            best = key;
            found = &(*seq)[i];
        }
    }
    return found ? T(*found) : ifEmpty;
}
template <Sequence S, class F, class T = ElementOf<S>>
T MinValue(const S& seq, F&& func, T ifEmpty = T{}) {
    return MinValue(&seq, std::forward<F>(func), std::move(ifEmpty));
}

// The element with the largest float key; the later of equal keys wins.
template <Sequence S, class F, class T = ElementOf<S>>
T MaxValue(const S* seq, F&& func, T ifEmpty = T{}) {
    if (!seq) return ifEmpty;
    float best = -std::numeric_limits<float>::max();
    const ElementOf<S>* found = nullptr;
    for (std::size_t i = 0; i < seq->size(); ++i) {
        const float key = static_cast<float>(func((*seq)[i]));
        if (key >= best) {
            best = key;
            found = &(*seq)[i];
        }
    }
    return found ? T(*found) : ifEmpty;
}
template <Sequence S, class F, class T = ElementOf<S>>
T MaxValue(const S& seq, F&& func, T ifEmpty = T{}) {
    return MaxValue(&seq, std::forward<F>(func), std::move(ifEmpty));
}

template <Sequence S, class F>
int Count(const S& seq, F&& func) {
    int count = 0;
    for (std::size_t i = 0; i < seq.size(); ++i)
        if (func(seq[i])) ++count;
    return count;
}

template <Sequence S, class F>
bool Any(const S& seq, F&& func) {
    for (std::size_t i = 0; i < seq.size(); ++i)
        if (func(seq[i])) return true;
    return false;
}

template <Sequence S, class F>
bool All(const S& seq, F&& func) {
    for (std::size_t i = 0; i < seq.size(); ++i)
        if (!func(seq[i])) return false;
    return true;
}

template <Sequence S, class F>
int IndexOf(const S& seq, F&& func, int ifAbsent = -1) {
    for (std::size_t i = 0; i < seq.size(); ++i)
        if (func(seq[i])) return static_cast<int>(i);
    return ifAbsent;
}

template <class S>
bool IsNullOrEmpty(const S* x) {
    return !x || x->size() == 0;
}
template <class S>
bool IsNullOrEmpty(const S& x) {
    return x.size() == 0;
}

template <Sequence S, class T>
bool Contains(const S& array, const T& item) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == item) return true;
    return false;
}

template <Sequence S, class F, class T = ElementOf<S>>
T Find(const S& array, F&& func, T ifAbsent = T{}) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (func(array[i])) return array[i];
    return ifAbsent;
}

// Values of the pairs for which `func(pair)` holds, in enumeration order.
template <Dictionary M, class F>
std::vector<typename M::mapped_type> FindAll(const M& dict, F&& func) {
    std::vector<typename M::mapped_type> out;
    for (const auto& pair : dict)
        if (func(pair)) out.push_back(pair.second);
    return out;
}

// Scans from startIndex to endIndex inclusive, downwards when endIndex < startIndex. Both
// indices must lie inside the list (std::invalid_argument otherwise).
template <Sequence S, class F, class T = ElementOf<S>>
T FindInRange(const S& list, int startIndex, int endIndex, F&& predicate, T ifAbsent = T{}) {
    const auto inside = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < list.size(); };
    if (!inside(startIndex) || !inside(endIndex))
        throw std::invalid_argument("FindInRange: index outside the list");
    const int step = endIndex >= startIndex ? 1 : -1;
    for (int i = startIndex;; i += step) {
        if (static_cast<std::size_t>(i) >= list.size()) break; // the predicate shrank the list
        if (predicate(list[static_cast<std::size_t>(i)])) return list[static_cast<std::size_t>(i)];
        if (i == endIndex) break;
    }
    return ifAbsent;
}

// `action` takes the element, or the element and its index.
template <Sequence S, class F>
void ForEach(S& seq, F&& action) {
    using E = decltype(seq[0]);
    for (std::size_t i = 0; i < seq.size(); ++i) {
        if constexpr (std::is_invocable_v<F&, E, int>)
            action(seq[i], static_cast<int>(i));
        else
            action(seq[i]);
    }
}

// --- changes ----------------------------------------------------------------------------------

// Removes the first element satisfying `func` and answers whether one was removed. When none
// matches the list is left as it is.
template <class T, class A, class F>
bool Remove(std::vector<T, A>& list, F&& func) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (func(list[i])) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Moves the value under `fromKey` to `toKey`, replacing what was there. A missing `fromKey`
// throws std::out_of_range and leaves the map unchanged.
template <Dictionary M>
void RenameKey(M& dic, const typename M::key_type& fromKey, const typename M::key_type& toKey) {
    auto it = dic.find(fromKey);
    if (it == dic.end()) throw std::out_of_range("RenameKey: the key to rename is not in the map");
    if (fromKey == toKey) return;
    auto value = std::move(it->second);
    dic.erase(it);
    dic.insert_or_assign(toKey, std::move(value));
}

template <class T, class A>
T Pop(std::vector<T, A>& list, T ifEmpty = T{}) {
    if (list.empty()) return ifEmpty;
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

// Appends `value` when it is present (a non-null pointer, a non-empty optional) and answers it.
template <class T, class A>
const T& AddNotNull(std::vector<T, A>& list, const T& value) {
    if (static_cast<bool>(value)) list.push_back(value);
    return value;
}

} // namespace ContainerTools
