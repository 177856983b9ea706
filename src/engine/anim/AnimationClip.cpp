/*
 * Turns a clip's key lists into local transform values at a given time, each channel on its own,
 * and checks that a clip is fit for playing. The sampling relies on the key order that Validate
 * checks.
 */
#include "engine/anim/AnimationClip.h"

#include <glm/common.hpp>
#include <stdexcept>

namespace engine::anim {
namespace {

glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, t); }
glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

// Keys at 1 s and 3 s sampled at 1.5 s give a blend factor of (1.5 - 1) / 2 = 0.25.
template <class T>
std::optional<T> Sample(const std::vector<Keyframe<T>>& keys, float seconds) {
    if (keys.empty()) return std::nullopt;
    if (seconds <= keys.front().Time) return keys.front().Value;
    if (seconds >= keys.back().Time) return keys.back().Value;
    // The search needs no bound, because the last key is known to be later than `seconds` here.
    size_t i = 1;
    while (keys[i].Time < seconds) ++i;
    const auto& a = keys[i - 1];
    const auto& b = keys[i];
    const float span = b.Time - a.Time;
    return span > 0.0f ? Blend(a.Value, b.Value, (seconds - a.Time) / span) : b.Value;
}

template <class T>
bool Ordered(const std::vector<Keyframe<T>>& keys) {
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].Time < keys[i - 1].Time) return false;
    return true;
}

} // namespace

TransformPose AnimationClip::EvaluateKeys(float seconds) const {
    return {Sample(PositionKeys, seconds), Sample(RotationKeys, seconds), Sample(ScaleKeys, seconds)};
}

void AnimationClip::Validate() const {
    if (Name.empty()) throw std::invalid_argument("Animation clip name must not be empty");
    // Written as a negation so that a NaN length is refused too.
    if (!(Length > 0.0f)) throw std::invalid_argument("Animation clip length must be positive");
    if (!Ordered(PositionKeys) || !Ordered(RotationKeys) || !Ordered(ScaleKeys))
        throw std::invalid_argument("Animation clip keys must be in ascending time order");
}

} // namespace engine::anim
