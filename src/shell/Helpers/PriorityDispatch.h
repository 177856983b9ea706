#pragma once
#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <typeinfo>
#include <vector>

#include "engine/di/ContainerError.h"
#include "engine/di/TypeId.h"
#include "shell/Helpers/TypePriority.h"

namespace Runtime::Helpers {

// The objects of one dispatch, ordered once at construction: each object takes the priority of
// the pairs whose type it is (its run-time type or a base of it), 0 when none matches; all its
// matching pairs must agree (engine::di::ContainerError otherwise). Objects are sorted by
// priority ascending; equal priorities keep their binding order. The objects are borrowed from
// the context.
template <class I>
class PriorityDispatch {
public:
    PriorityDispatch(std::vector<I*> objects, const TypePriorities<I>* priorities, const char* managerName) {
        struct Entry {
            I* Object;
            int Priority;
        };
        std::vector<Entry> entries;
        for (I* object : objects) {
            if (!object) continue;
            bool found = false;
            int priority = 0;
            if (priorities)
                for (const TypePriority<I>& pair : priorities->Pairs) {
                    if (!pair.Matches || !pair.Matches(*object)) continue;
                    if (found && pair.Priority != priority)
                        throw engine::di::ContainerError(fmt::format(
                            "[{}] {} matches priority pairs with different values ({} and {})", managerName,
                            engine::di::DemangledName(typeid(*object)), priority, pair.Priority));
                    found = true;
                    priority = pair.Priority;
                }
            entries.push_back({object, priority});
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.Priority < b.Priority; });
        for (const Entry& entry : entries) _objects.push_back(entry.Object);
    }

    // Calls `call` on each object in order. An exception from an object is rethrown as
    // engine::di::ContainerError naming the object's type; the rest of the pass does not run.
    template <class F>
    void Dispatch(F&& call, const char* operation) const {
        for (I* object : _objects) {
            try {
                call(*object);
            } catch (const std::exception& error) {
                throw engine::di::ContainerError(fmt::format("Error occurred while calling {} on {}: {}", operation,
                                                             engine::di::DemangledName(typeid(*object)), error.what()));
            }
        }
    }

    const std::vector<I*>& Objects() const { return _objects; }

private:
    std::vector<I*> _objects;
};

} // namespace Runtime::Helpers
