#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

// A widget's callback list (a button's click, a toggle's value change). Listeners run in the
// order added; one added during an Invoke first runs on the next Invoke, one removed during an
// Invoke does not run again. Not copyable: widgets hand out references.
template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // Answers an id for RemoveListener (never 0).
    int AddListener(std::function<void(Args...)> listener) {
        const int id = _nextId++;
        _listeners->push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) { std::erase_if(*_listeners, [id](const Entry& e) { return e.Id == id; }); }
    void RemoveAllListeners() { _listeners->clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners->size()); }

    void Invoke(Args... args) {
        // The list may change (or its owner die) during a call: work on a snapshot and check
        // each listener is still registered before running it.
        auto list = _listeners;
        const std::vector<Entry> snapshot = *list;
        for (const Entry& entry : snapshot) {
            const bool present = std::any_of(list->begin(), list->end(), [&](const Entry& e) { return e.Id == entry.Id; });
            if (present) (*entry.Callback)(args...);
        }
    }

private:
    struct Entry {
        int Id;
        std::shared_ptr<std::function<void(Args...)>> Callback;
    };
    std::shared_ptr<std::vector<Entry>> _listeners = std::make_shared<std::vector<Entry>>();
    int _nextId = 1;
};

} // namespace engine::ui
