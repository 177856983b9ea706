#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Random;
}

namespace Screens::SceneHelpers::LevelUtils {

// A random point of the ground square spanned by two corners: (x, 0, z) with x drawn first,
// uniformly between pos1.x and pos2.x, then z between pos1.z and pos2.z. Corners may come in
// either order.
glm::vec3 GetRandomPositionInSquare(engine::Random& random, glm::vec3 pos1, glm::vec3 pos2);

} // namespace Screens::SceneHelpers::LevelUtils
