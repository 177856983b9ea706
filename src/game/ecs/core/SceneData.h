#pragma once
#include "engine/core/Behaviour.h"
#include "engine/rx/Disposable.h"

namespace ECS::Core {

// The game scene's record shared with the systems (a scene component), and the owner of the
// deferred callbacks they schedule (next-frame callbacks, timers): everything added to
// Disposables ends when the scene object goes away (OnDestroy, or at the latest the destructor).
//
// The scene's camera (MainCamera, through which taps are cast) and win effect (WinEffect) join
// this record with the render module's camera and particle effect.
class SceneData : public engine::Behaviour {
public:
    ~SceneData() override { Disposables.Dispose(); }

    void OnDestroy() override { Disposables.Dispose(); }

    engine::rx::CompositeDisposable Disposables;
};

} // namespace ECS::Core
