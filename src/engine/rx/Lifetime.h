#pragma once
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"

namespace engine::rx {

// Disposes `item` when `owner` is destroyed (after its behaviours' OnDestroy). The object holds
// the disposable until then, also if it was disposed earlier by hand. Answers `item`.
inline DisposablePtr AddTo(DisposablePtr item, GameObject& owner) {
    if (!item) return item;
    owner.AddOnDestroyed([item] { item->Dispose(); });
    return item;
}

// Adds `item` to `owner` (disposed with it, or at once if it is already disposed). Answers `item`.
inline DisposablePtr AddTo(DisposablePtr item, CompositeDisposable& owner) {
    owner.Add(item);
    return item;
}

} // namespace engine::rx
