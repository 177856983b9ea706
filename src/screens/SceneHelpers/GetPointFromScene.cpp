/*
 * Looks up scene places by key, draws random spots from an area, and switches an object on by a
 * rare draw.
 */
#include "screens/SceneHelpers/GetPointFromScene.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "screens/SceneHelpers/LevelUtils.h"

namespace Screens::SceneHelpers {

engine::Transform& GetPointFromScene::GetPoint(const std::string& key) const {
    for (const Point& point : points)
        if (point.Key == key) {
            if (engine::Transform* transform = point.Transform.Get()) return *transform;
            // The first match settles it: if its transform is gone, a later point with the same
            // key is not tried and the call throws.
            break;
        }
    throw std::invalid_argument("No position on scene with key " + key + " was found!");
}

glm::vec3 GetPointFromScene::GetRandomPoint() const {
    const QuadArea* area = _quadArea.Get();
    if (!area || !area->point1 || !area->point2) throw std::logic_error("[GetPointFromScene] The area has no corners");
    return LevelUtils::GetRandomPositionInSquare(_random, area->point1->Position(), area->point2->Position());
}

void RandomEnabler::Start() {
    // The number is drawn even when target is empty, so the shared random sequence advances either
    // way.
    if (_random.Range(0, Range) != LuckyNumber) return;
    if (engine::Transform* object = target.Get()) object->GetGameObject().SetActive(true);
}

} // namespace Screens::SceneHelpers
