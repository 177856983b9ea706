/*
 * Takes two draws from the caller's generator for each point, and ignores the height of both
 * corners.
 */
#include "screens/SceneHelpers/LevelUtils.h"

#include "engine/core/Random.h"

namespace Screens::SceneHelpers::LevelUtils {

glm::vec3 GetRandomPositionInSquare(engine::Random& random, glm::vec3 pos1, glm::vec3 pos2) {
    const float x = random.Range(pos1.x, pos2.x);
    const float z = random.Range(pos1.z, pos2.z);
    return {x, 0.0f, z};
}

} // namespace Screens::SceneHelpers::LevelUtils
