#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/di/TypeId.h"

namespace Runtime::Helpers {

// A priority given to every object of type T or of a type derived from it, among the objects of
// a dispatch manager whose element interface is I.
template <class I>
struct TypePriority {
    engine::di::TypeId Type;
    int Priority = 0;
    std::function<bool(I&)> Matches;

    template <class T>
    static TypePriority Of(int priority) {
        return {engine::di::TypeId::Of<T>(), priority, [](I& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }
};

// The priority pairs handed to a dispatch manager (bound in its context; none bound: no pairs).
template <class I>
struct TypePriorities {
    std::vector<TypePriority<I>> Pairs;
};

} // namespace Runtime::Helpers
