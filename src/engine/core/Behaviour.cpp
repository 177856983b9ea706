#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SyncState();
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && !_finished && GetGameObject().ActiveInHierarchy();
}

void Behaviour::SyncState() {
    if (_finished) return;
    const bool active = GetGameObject().ActiveInHierarchy();
    if (active && !_awoken) {
        _awoken = true;
        Awake();
        if (_finished) return;
    }
    // Re-read: Awake may have changed the object or this behaviour.
    const bool wanted = _awoken && _enabled && GetGameObject().ActiveInHierarchy();
    if (wanted && !_live) {
        _live = true;
        OnEnable();
    } else if (!wanted && _live) {
        _live = false;
        OnDisable();
    }
}

void Behaviour::RunDestroyHooks() {
    if (_finished) return;
    if (_live) {
        _live = false;
        OnDisable();
    }
    _finished = true;
    if (_awoken) OnDestroy();
}

} // namespace engine
