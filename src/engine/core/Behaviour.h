#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component with a lifecycle. The hooks run on the main thread, in this order:
// - Awake: once, when the object is first active in the hierarchy (at AddComponent if it already
//   is), whether or not the behaviour is enabled;
// - OnEnable / OnDisable: each time the behaviour becomes, or stops being, enabled on an object
//   active in the hierarchy (after Awake);
// - Start: once, in the Behaviours stage of the first frame it is active and enabled, before its
//   first Update; Update: every frame while active and enabled;
// - OnDestroy: once, when destroyed, after OnDisable; only if Awake ran.
class Behaviour : public Component {
public:
    Behaviour() : Component(this) {}

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneManager;
    // Calls Awake, OnEnable or OnDisable as the current state of the object asks.
    void SyncState();
    // OnDisable (if enabled), then OnDestroy (if awoken); the behaviour runs no more hooks.
    void RunDestroyHooks();

    bool _enabled = true;
    bool _awoken = false;
    void SetLive(bool live);

    bool _live = false; // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _finished = false;
    int _registryIndex = -1;
};

} // namespace engine
