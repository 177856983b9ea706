#pragma once

namespace engine {

// The application's clock, advanced once per frame by the loop before anything else runs.
// Scaled values follow TimeScale (0 pauses them); unscaled ones do not.
class Time {
public:
    // Seconds of the last frame, scaled; clamped to MaximumDeltaTime first.
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since the first frame began (sum of DeltaTime).
    double TimeSinceStart() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    // Frames begun so far: 0 before the first frame, 1 during it.
    long long FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    // Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale);
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    // Throws std::invalid_argument unless positive.
    void SetMaximumDeltaTime(float seconds);

    // Begins a frame that lasted `unscaledSeconds` (negative counts as 0).
    void Advance(double unscaledSeconds);

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    long long _frameCount = 0;
    float _timeScale = 1.0f;
    float _maximumDeltaTime = 1.0f / 3.0f;
};

} // namespace engine
