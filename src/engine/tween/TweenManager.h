#pragma once
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Owns and advances every tween; Update runs in the loop's Tweens stage with the scaled frame
// time (and the unscaled one for tweens that ignore the time scale, such as a pause screen's). Tweens live in one compact array reused through a free list: advancing allocates
// nothing. Tweens created during Update (in callbacks) first advance in the next Update.
// A tween whose target object is destroyed is killed quietly at the next Update. Durations must
// be finite and not negative (std::invalid_argument). Main thread only.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween MoveLocal(Transform& target, glm::vec3 to, float duration);
    Tween Move(Transform& target, glm::vec3 worldTo, float duration);
    // Rotations take the shortest way.
    Tween RotateLocal(Transform& target, glm::quat to, float duration);
    Tween Rotate(Transform& target, glm::quat worldTo, float duration);
    // Turns +Z toward a fixed world point (the end rotation is computed when the tween starts).
    Tween LookAt(Transform& target, glm::vec3 worldPoint, float duration, glm::vec3 worldUp = {0, 1, 0});
    // Any float: reads the start value through `getter` when starting, writes through `setter`.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Sequence CreateSequence();

    void Update(float deltaSeconds) { Update(deltaSeconds, deltaSeconds); }
    // Tweens that ignore the time scale advance by `unscaledSeconds`, the others by `deltaSeconds`.
    void Update(float deltaSeconds, float unscaledSeconds);
    // Kills every tween (completing each first if asked); answers how many were killed.
    int KillAll(bool complete = false);
    // Tweens alive outside sequences.
    int ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;

    enum class EKind : uint8_t { LocalPosition, Position, LocalRotation, Rotation, LookAt, Float, Sequence };
    enum EFlag : uint16_t {
        Alive = 1 << 0,
        Playing = 1 << 1,
        Started = 1 << 2,
        Complete = 1 << 3,
        AutoKill = 1 << 4,
        Nested = 1 << 5,
        CompleteFired = 1 << 6,
        Fresh = 1 << 7, // created during this Update: first advances next time
        Unscaled = 1 << 8,
    };
    // Read every frame: kept small and together.
    struct Hot {
        EKind Kind = EKind::Float;
        EEase Ease = EEase::OutQuad;
        uint16_t Flags = 0;
        uint32_t Generation = 0;
        float Duration = 0.0f;
        float Delay = 0.0f;
        float Elapsed = 0.0f;      // including the delay
        float AppliedTime = -1.0f; // inside a sequence: the last applied position, -1 before start
        glm::vec4 From{0.0f};
        glm::vec4 To{0.0f};
        Transform* Target = nullptr;
        const ObjectLife* TargetLife = nullptr; // kept alive by Cold::TargetLife
        int32_t Parent = -1;
    };
    struct Child {
        uint32_t Index;
        float Start;
    };
    struct TimedCallback {
        float Time;
        std::function<void()> Callback;
        bool Fired = false;
    };
    struct Cold {
        std::shared_ptr<ObjectLife> TargetLife;
        std::function<void()> OnComplete;
        std::function<float()> Getter;
        std::function<void(float)> Setter;
        glm::vec3 Up{0, 1, 0};
        glm::vec3 Point{0.0f}; // look-at target
        Ref<GameObject> Link;
        int LinkCallback = 0;
        std::vector<Child> Children;
        std::vector<TimedCallback> Callbacks;
        float LastStart = 0.0f;
    };

    uint32_t Allocate(EKind kind, float duration);
    Tween Handle(uint32_t index) const;
    Tween MakeTransformTween(EKind kind, Transform& target, glm::vec4 to, float duration);
    bool Valid(uint32_t index, uint32_t generation) const;
    uint32_t Root(uint32_t index) const;
    // Holds releases back until the outermost operation ends, so no callback's closure is
    // destroyed while it runs and no slot is reused within one Update.
    struct Busy {
        explicit Busy(TweenManager& m) : Manager(m) { ++m._depth; }
        ~Busy() {
            if (--Manager._depth == 0) Manager.Flush();
        }
        TweenManager& Manager;
    };
    void Flush();
    void Begin(uint32_t index);
    // `t` is the normalised position in [0, 1].
    void Apply(uint32_t index, float t);
    void Seek(uint32_t index, float position, bool runCallbacks);
    void SeekChild(uint32_t index, float position, bool runCallbacks);
    void Reach(uint32_t index, float position, bool runCallbacks);
    void Finish(uint32_t index);
    void Release(uint32_t index);
    void KillIndex(uint32_t index, bool complete);
    void AddToSequence(uint32_t sequence, uint32_t child, float start);

    std::shared_ptr<TweenManager*> _self;
    std::vector<Hot> _hot;
    std::vector<Cold> _cold;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _released;
    std::vector<uint32_t> _fresh;
    int _depth = 0;
    bool _updating = false;
    int _activeCount = 0;
};

} // namespace engine::tween
