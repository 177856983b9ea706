#pragma once
#include <glm/vec3.hpp>

namespace ECS::Game::RulesModel {

// The track runs diagonally: place i lies at (i * 0.53, 0, i * 1.63) under the track root.
inline constexpr float PlaceStepX = 0.53f;
inline constexpr float PlaceStepZ = 1.63f;

inline glm::vec3 PlaceLocalPosition(int index) {
    const float i = static_cast<float>(index);
    return {i * PlaceStepX, 0.0f, i * PlaceStepZ};
}

} // namespace ECS::Game::RulesModel
