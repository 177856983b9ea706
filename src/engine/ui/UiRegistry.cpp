#include "engine/ui/UiRegistry.h"

#include <cstdint>
#include <memory>

namespace engine::ui::UiRegistry {
namespace {

// Looked up for every object of every canvas walk: an open-addressing table keyed by address
// (linear probing, backward-shift deletion), nodes kept in stable heap cells so a node reference
// survives the table growing.
class NodeTable {
public:
    UiNode* Find(const GameObject* key) const {
        if (_slots.empty()) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & _mask) {
            const Slot& slot = _slots[i];
            if (slot.Key == key) return slot.Node.get();
            if (!slot.Key) return nullptr;
        }
    }
    UiNode& Insert(const GameObject* key) {
        if (UiNode* found = Find(key)) return *found;
        if ((_count + 1) * 2 > _slots.size()) Grow();
        size_t i = Home(key);
        while (_slots[i].Key) i = (i + 1) & _mask;
        _slots[i] = {key, std::make_unique<UiNode>()};
        ++_count;
        return *_slots[i].Node;
    }
    void Erase(const GameObject* key) {
        if (_slots.empty()) return;
        size_t i = Home(key);
        while (_slots[i].Key != key) {
            if (!_slots[i].Key) return;
            i = (i + 1) & _mask;
        }
        _slots[i] = {};
        --_count;
        // Shift back the entries of the probe run that follows so lookups still find them.
        for (size_t j = (i + 1) & _mask; _slots[j].Key; j = (j + 1) & _mask) {
            const size_t home = Home(_slots[j].Key);
            const bool movable = (j > i) ? (home <= i || home > j) : (home <= i && home > j);
            if (movable) {
                _slots[i] = std::move(_slots[j]);
                _slots[j] = {};
                i = j;
            }
        }
    }

private:
    struct Slot {
        const GameObject* Key = nullptr;
        std::unique_ptr<UiNode> Node;
    };
    size_t Home(const GameObject* key) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(key);
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & _mask;
    }
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots = std::vector<Slot>(old.empty() ? 64 : old.size() * 2);
        _mask = _slots.size() - 1;
        _count = 0;
        for (Slot& slot : old)
            if (slot.Key) {
                size_t i = Home(slot.Key);
                while (_slots[i].Key) i = (i + 1) & _mask;
                _slots[i] = std::move(slot);
                ++_count;
            }
    }

    std::vector<Slot> _slots;
    size_t _mask = 0;
    size_t _count = 0;
};

// Constant-initialised: the lookups on the hot path pay no guard for a function-local static.
// The browser toolchain's C++ library has no constexpr vector: there it is initialised before
// main, which nothing that walks a canvas precedes.
#if !defined(__EMSCRIPTEN__)
constinit
#endif
    NodeTable nodeTable;

NodeTable& Nodes() { return nodeTable; }

} // namespace

const UiNode* Find(const GameObject& object) { return Nodes().Find(&object); }

UiNode& Edit(const GameObject& object) { return Nodes().Insert(&object); }

void Prune(const GameObject& object) {
    const UiNode* n = Nodes().Find(&object);
    if (n && !n->NodeCanvas && !n->Group && !n->Scaler && !n->NodeGraphic && !n->Raycaster && !n->Layout && !n->Element && !n->Mask)
        Nodes().Erase(&object);
}

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> list;
    return list;
}
std::vector<GraphicRaycaster*>& Raycasters() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}
std::vector<Selectable*>& Selectables() {
    static std::vector<Selectable*> list;
    return list;
}
std::vector<HorizontalLayoutGroup*>& LayoutGroups() {
    static std::vector<HorizontalLayoutGroup*> list;
    return list;
}

std::uint64_t& LayoutElementChanges() {
    static std::uint64_t changes = 0;
    return changes;
}

} // namespace engine::ui::UiRegistry
