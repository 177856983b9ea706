#pragma once
#include "engine/rx/Disposable.h"

namespace ECS::Core {

// The game scene's record shared with the systems, and the owner of the deferred callbacks they
// schedule (next-frame callbacks, timers): everything added to Disposables ends with it.
//
// The scene's camera (MainCamera, through which taps are cast) and win effect (WinEffect) join
// this record with the scene objects that carry them.
class SceneData {
public:
    SceneData() = default;
    ~SceneData() { Disposables.Dispose(); }
    SceneData(const SceneData&) = delete;
    SceneData& operator=(const SceneData&) = delete;

    // Ends every callback added so far; callbacks added afterwards end at once.
    void Dispose() { Disposables.Dispose(); }

    engine::rx::CompositeDisposable Disposables;
};

} // namespace ECS::Core
