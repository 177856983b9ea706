#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/SceneHelpers/QuadArea.h"

namespace engine {
class Random;
}

namespace Screens::SceneHelpers {

// Named places of a scene and a random spot in its area. The fields are set by the scene.
class GetPointFromScene final : public engine::Behaviour {
public:
    struct Point {
        engine::Ref<engine::Transform> Transform;
        std::string Key;
    };

    explicit GetPointFromScene(engine::Random& random) : _random(random) {}

    engine::Ref<QuadArea> _quadArea;
    engine::Ref<QuadArea> _saveArea;
    std::vector<Point> points;

    // The transform of the first point with exactly this key. Throws std::invalid_argument
    // "No position on scene with key <key> was found!" when there is none (or it is gone).
    engine::Transform& GetPoint(const std::string& key) const;
    // A random ground point (y = 0) between the corners of the area. Throws std::logic_error
    // while the area or one of its corners is missing.
    glm::vec3 GetRandomPoint() const;
    QuadArea* GetSaveArea() const { return _saveArea.Get(); }

private:
    engine::Random& _random;
};

// Activates `target` once in 2000 starts.
class RandomEnabler final : public engine::Behaviour {
public:
    static constexpr int Range = 2000;
    static constexpr int LuckyNumber = 1337;

    explicit RandomEnabler(engine::Random& random) : _random(random) {}

    engine::Ref<engine::Transform> target;

    void Start() override;

private:
    engine::Random& _random;
};

} // namespace Screens::SceneHelpers
