#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/rx/Disposable.h"

namespace ECS::Core {

// The game scene's record shared with the systems (a scene component), and the owner of the
// deferred callbacks they schedule (next-frame callbacks, timers): everything added to
// Disposables ends when the scene object goes away (OnDestroy, or at the latest the destructor).
// MainCamera is the camera through which taps are cast into the scene; WinEffect plays when a
// level is completed. Both are scene objects of the game scene (they read null once destroyed).
class SceneData : public engine::Behaviour {
public:
    ~SceneData() override { Disposables.Dispose(); }

    void OnDestroy() override { Disposables.Dispose(); }

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::ParticleEffect> WinEffect;
    engine::rx::CompositeDisposable Disposables;
};

} // namespace ECS::Core
