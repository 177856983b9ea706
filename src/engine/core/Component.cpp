/*
 * Reaches the transform through the owning object and queues a component's destruction with the
 * scene's manager rather than deleting it here.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::Destroy() {
    if (dynamic_cast<Transform*>(this)) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    if (IsMarkedForDestroy()) return;
    // Marked before scheduling, so a repeated call queues nothing.
    MarkForDestroy();
    _gameObject->GetScene()->Manager().ScheduleDestroy(*this);
}

} // namespace engine
