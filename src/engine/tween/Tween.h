#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Object;
} // namespace engine

namespace engine::tween {

class TweenManager;

// A handle to a tween of a TweenManager: cheap to copy, and safe to keep after the tween is
// killed (or the manager is gone): every operation then does nothing and the queries answer
// false or 0. A default handle is such a dead handle.
//
// A tween starts playing when created and reads its start value when it first advances past its
// delay (so a tween made now starts from wherever the target is then). It completes at the end of
// its duration: OnComplete runs, then it is killed unless auto-kill was turned off, in which case
// it stays, paused at its end, and can be sent elsewhere with Goto.
// A tween placed in a sequence is driven by the sequence: its own Pause, Play, Goto and Kill are
// ignored; SetLink still kills the outermost sequence when the object dies.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds, without the delay.
    float Duration() const;
    // Position in [0, Duration()].
    float Elapsed() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(EEase ease);
    // Seconds waited before the tween starts. Throws std::invalid_argument if negative.
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    // Replaces the completion callback. It runs once each time the tween reaches its end (by
    // advancing, by Goto or by Kill(true)), never when killed without completing.
    Tween& OnComplete(std::function<void()> callback);
    // The tween is killed (not completed) when `object` is destroyed.
    Tween& SetLink(GameObject& object);
    // The tween is killed quietly at the next advance after `object` is destroyed. Tweens of a
    // transform have their transform as target already.
    Tween& SetTarget(const Object& object);

    // Advances with the unscaled frame time, so it plays on while the time scale is 0 (a paused
    // game). Ignored inside a sequence: the sequence's own setting counts.
    Tween& SetIgnoreTimeScale(bool ignore = true);

    Tween& Pause();
    // Resumes a paused tween; a completed tween stays at its end (send it back with Goto).
    Tween& Play();
    // Jumps to `seconds` (clamped to [0, Duration()]) and applies the values of that moment.
    // Reaching the end completes the tween. Sequence callbacks jumped over do not run; after the
    // jump the tween plays on if `andPlay`, else it is paused.
    Tween& Goto(float seconds, bool andPlay = false);
    // Ends the tween. With `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (as Goto(Duration())).
    void Complete();

    bool operator==(const Tween& other) const { return _index == other._index && _generation == other._generation; }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::weak_ptr<TweenManager*> manager, uint32_t index, uint32_t generation)
        : _manager(std::move(manager)), _index(index), _generation(generation) {}
    TweenManager* Manager() const;

    std::weak_ptr<TweenManager*> _manager;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

} // namespace engine::tween
