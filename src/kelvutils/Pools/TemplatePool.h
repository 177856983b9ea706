#pragma once
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace KelvUtils {

// A pool of copies of one object template, placed under `parent`. The pool never destroys its
// copies (they live as long as their scene) and only grows: one copy per GetFirstAvailable that
// finds none free. A copy destroyed by someone else is skipped from then on.
template <class T>
class TemplatePool {
public:
    // Builds `capacity` copies under `parent` (null: roots of the active scene), each inactive.
    TemplatePool(engine::Template<T> objectTemplate, engine::Transform* parent, int capacity = 6)
        : _template(std::move(objectTemplate)), _parent(parent), _hasParent(parent != nullptr) {
        if (!_template) throw std::invalid_argument("TemplatePool: empty template");
        if (capacity < 0) throw std::invalid_argument("TemplatePool: negative capacity");
        _instantiatedTemplates.reserve(static_cast<std::size_t>(capacity));
        for (int i = 0; i < capacity; ++i) {
            T& copy = Make();
            copy.GetGameObject().SetActive(false);
        }
    }

    // The first copy whose own object is inactive, answered still inactive (activating it is the
    // caller's job); when every copy is active, a new copy, already active.
    T& GetFirstAvailable() {
        for (auto& ref : _instantiatedTemplates)
            if (T* copy = ref.Get(); copy && !copy->GetGameObject().ActiveSelf()) return *copy;
        T& copy = Make();
        copy.GetGameObject().SetActive(true);
        return copy;
    }

    // Deactivates the copy; an object that is not one of the pool's copies is left alone.
    void Release(const T& copy) {
        for (auto& ref : _instantiatedTemplates)
            if (ref.Get() == &copy) {
                ref->GetGameObject().SetActive(false);
                return;
            }
    }

    void ReleaseAll() {
        for (auto& ref : _instantiatedTemplates)
            if (T* copy = ref.Get()) copy->GetGameObject().SetActive(false);
    }

    void SetAllToScaleOne() {
        for (auto& ref : _instantiatedTemplates)
            if (T* copy = ref.Get()) copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }

    // A lazily walked range of the active copies, in creation order; every step looks at the
    // copies as they are then. Growing the pool during the walk throws std::logic_error at the
    // walker's next step.
    class ActiveRange {
    public:
        class Iterator {
        public:
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            T* operator*() const {
                Check();
                return _pool->_instantiatedTemplates[_index].Get();
            }
            Iterator& operator++() {
                Check();
                ++_index;
                Skip();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(std::default_sentinel_t) const {
                Check();
                return _index >= _pool->_instantiatedTemplates.size();
            }

        private:
            friend class ActiveRange;
            Iterator(const TemplatePool* pool) : _pool(pool), _version(pool->_version) { Skip(); }
            void Check() const {
                if (_pool->_version != _version)
                    throw std::logic_error("TemplatePool: the pool grew while its active copies were walked");
            }
            void Skip() {
                const auto& list = _pool->_instantiatedTemplates;
                while (_index < list.size()) {
                    T* copy = list[_index].Get();
                    if (copy && copy->GetGameObject().ActiveSelf()) break;
                    ++_index;
                }
            }
            const TemplatePool* _pool;
            std::size_t _version;
            std::size_t _index = 0;
        };

        Iterator begin() const { return Iterator(_pool); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class TemplatePool;
        explicit ActiveRange(const TemplatePool* pool) : _pool(pool) {}
        const TemplatePool* _pool;
    };

    ActiveRange GetActiveTemplates() const { return ActiveRange(this); }

    // Every copy made, in creation order (destroyed ones read null).
    const std::vector<engine::Ref<T>>& Copies() const { return _instantiatedTemplates; }

private:
    T& Make() {
        if (_hasParent && !_parent)
            throw std::logic_error("TemplatePool: the parent of the copies is destroyed");
        T& copy = engine::Instantiate(_template, _parent.Get());
        _instantiatedTemplates.emplace_back(&copy);
        ++_version;
        return copy;
    }

    engine::Template<T> _template;
    engine::Ref<engine::Transform> _parent;
    bool _hasParent;
    std::vector<engine::Ref<T>> _instantiatedTemplates;
    std::size_t _version = 0;
};

} // namespace KelvUtils
