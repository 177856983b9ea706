#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine::anim {

// The legacy clip player: named clips posing this object's transform over time, one playing at
// a time, advanced in every Update by the scene's scaled frame time. A clip wrapping Once poses
// its last frame and stops at its end; a Loop clip plays until stopped. Stopping leaves the
// transform where the clip last put it. A sampler must not add clips to the player running it.
class Animation : public Behaviour {
public:
    // Throws std::invalid_argument for an invalid clip (see AnimationClip::Validate); a clip of
    // a name already present replaces it. The first clip added is the default clip.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const { return Find(name) >= 0; }
    int ClipCount() const { return static_cast<int>(_clips.size()); }
    // Throws std::invalid_argument for a name that is not a clip here.
    void SetDefaultClip(std::string_view name);
    const std::string& DefaultClip() const { return _defaultClip; }
    // Plays the default clip on Start.
    bool PlayAutomatically = false;

    // Starts the clip from its beginning (also when it is already playing) and poses it at time
    // 0 at once. An unknown name (or no clip at all) logs an error and answers false.
    bool Play(std::string_view name);
    bool Play() { return Play(_defaultClip); }
    void Stop();
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The playing clip's name, empty when none plays.
    const std::string& PlayingClip() const;
    // Seconds into the playing clip (within [0, Length] for a loop, wrapped).
    float ClipTime() const { return _time; }

    // Advances by `deltaTime` seconds now (Update does this with the frame time).
    void Advance(float deltaTime);

    void Start() override;
    void Update() override;

private:
    int Find(std::string_view name) const;
    void Apply(const AnimationClip& clip, float seconds);

    std::vector<AnimationClip> _clips;
    std::string _defaultClip;
    int _playing = -1;
    float _time = 0.0f;
};

} // namespace engine::anim
