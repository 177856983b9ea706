#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::anim {

enum class EWrapMode { Once, Loop };

template <class T>
struct Keyframe {
    float Time = 0.0f;
    T Value{};
};

// The local transform values a clip sets at one time; channels without keys stay unset.
struct TransformPose {
    std::optional<glm::vec3> LocalPosition;
    std::optional<glm::quat> LocalRotation;
    std::optional<glm::vec3> LocalScale;
};

// A legacy clip: a length in seconds and either key lists per channel (linear between keys,
// spherical for rotations, held before the first and after the last key) or a function that
// poses the transform at a time, or both (keys first, then the function).
// Keys of a channel must be in ascending time order.
struct AnimationClip {
    std::string Name{};
    float Length = 1.0f;
    EWrapMode WrapMode = EWrapMode::Once;
    std::vector<Keyframe<glm::vec3>> PositionKeys{};
    std::vector<Keyframe<glm::quat>> RotationKeys{};
    std::vector<Keyframe<glm::vec3>> ScaleKeys{};
    std::function<void(Transform&, float seconds)> Sampler{};

    TransformPose EvaluateKeys(float seconds) const;
    // Throws std::invalid_argument for an empty name, a length that is not positive, or keys out
    // of order.
    void Validate() const;
};

} // namespace engine::anim
