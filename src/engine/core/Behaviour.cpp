/*
 * Compares what a behaviour should be now with what its hooks were last told, and runs the hooks
 * that close the gap. SetEnabled and GameObject's activation changes lead to SyncState;
 * destruction goes through RunDestroyHooks, after which SyncState does nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SyncState();
}

void Behaviour::SetLive(bool live) {
    _live = live;
    if (_registryIndex < 0) return;
    if (Scene* scene = GetGameObject().GetScene()) scene->Manager().NoteBehaviourLive(*this, live);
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
    // _live changes before the hook runs, so a hook that leads back into SyncState does not get
    // called twice for the same change.
    if (wanted && !_live) {
        SetLive(true);
        OnEnable();
    } else if (!wanted && _live) {
        SetLive(false);
        OnDisable();
    }
}

void Behaviour::RunDestroyHooks() {
    if (_finished) return;
    if (_live) {
        SetLive(false);
        OnDisable();
    }
    _finished = true;
    if (_awoken) OnDestroy();
}

} // namespace engine
