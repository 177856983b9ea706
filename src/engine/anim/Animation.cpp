/*
 * Plays one named clip at a time on an object's transform. Play picks a clip by index and poses it
 * at time 0; Update passes the frame time to Advance, which moves the clock, wraps or ends the
 * clip and hands the resulting time to Apply. _playing is an index into _clips, or -1 when idle,
 * and _time belongs to that clip, so the two are reset together.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace engine::anim {
namespace {
// A static string, so that PlayingClip can return a reference that outlives the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
} // namespace

void Animation::AddClip(AnimationClip clip) {
    clip.Validate();
    const int existing = Find(clip.Name);
    if (existing >= 0) {
        // The clock belongs to the old clip and may lie beyond the new one's length, so playback
        // ends before the swap.
        if (_playing == existing) Stop();
        _clips[static_cast<size_t>(existing)] = std::move(clip);
        return;
    }
    if (_defaultClip.empty()) _defaultClip = clip.Name;
    _clips.push_back(std::move(clip));
}

void Animation::SetDefaultClip(std::string_view name) {
    if (Find(name) < 0) throw std::invalid_argument("Animation has no clip of that name");
    _defaultClip = std::string(name);
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].Name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play(std::string_view name) {
    const int index = Find(name);
    if (index < 0) {
        Log::Error(fmt::format("Animation clip '{}' does not exist on '{}'", name, GetGameObject().Name()));
        return false;
    }
    _playing = index;
    _time = 0.0f;
    Apply(_clips[static_cast<size_t>(index)], 0.0f);
    return true;
}

void Animation::Stop() {
    _playing = -1;
    _time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing >= 0 && _clips[static_cast<size_t>(_playing)].Name == name;
}

const std::string& Animation::PlayingClip() const {
    return _playing >= 0 ? _clips[static_cast<size_t>(_playing)].Name : EmptyName();
}

void Animation::Advance(float deltaTime) {
    // The negated comparison also turns away NaN, which would otherwise stay in _time.
    if (_playing < 0 || !(deltaTime > 0.0f)) return;
    const AnimationClip& clip = _clips[static_cast<size_t>(_playing)];
    _time += deltaTime;
    if (clip.WrapMode == EWrapMode::Loop) {
        // With Length 2, a time of 2.2 wraps to 0.2, so the overshoot carries into the next pass.
        _time = std::fmod(_time, clip.Length);
        Apply(clip, _time);
        return;
    }
    if (_time >= clip.Length) {
        // Stop first: the sampler may start another clip from its last pose.
        _playing = -1;
        _time = 0.0f;
        // Poses at exactly Length, however far the frame overshot it.
        Apply(clip, clip.Length);
        return;
    }
    Apply(clip, _time);
}

// Channels without keys leave the transform as it is. The sampler runs last and can override what
// the keys set.
void Animation::Apply(const AnimationClip& clip, float seconds) {
    Transform& transform = GetTransform();
    const TransformPose pose = clip.EvaluateKeys(seconds);
    if (pose.LocalPosition) transform.SetLocalPosition(*pose.LocalPosition);
    if (pose.LocalRotation) transform.SetLocalRotation(*pose.LocalRotation);
    if (pose.LocalScale) transform.SetLocalScale(*pose.LocalScale);
    if (clip.Sampler) clip.Sampler(transform, seconds);
}

void Animation::Start() {
    if (PlayAutomatically && !_defaultClip.empty()) Play();
}

void Animation::Update() {
    if (Scene* scene = GetGameObject().GetScene()) Advance(scene->Manager().GetTime().DeltaTime());
}

} // namespace engine::anim
