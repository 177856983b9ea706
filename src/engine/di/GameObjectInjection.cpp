#include "engine/di/GameObjectInjection.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace engine::di {

int InjectGameObject(Container& container, GameObject& root) {
    // Collected first: an injection may add components or children.
    auto targets = root.GetComponentsInChildren<IInjectable>(true);
    for (IInjectable* target : targets) target->InjectFrom(container);
    return static_cast<int>(targets.size());
}

} // namespace engine::di
