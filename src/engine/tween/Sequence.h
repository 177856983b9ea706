#pragma once
#include "engine/tween/Tween.h"

namespace engine::tween {

// A tween made of tweens placed on a time line. Adding takes the tween over (it no longer
// advances on its own); a tween's delay moves its place on the line. Build a sequence before it
// first advances. Within one advance the placed tweens are applied in order of their start
// times, then the callbacks whose time has been reached run, in order of their times.
// Adding a dead tween, a tween already in a sequence, or the sequence to itself throws
// std::invalid_argument.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence& Append(Tween tween);
    // Lengthens the sequence by an empty stretch.
    Sequence& AppendInterval(float seconds);
    // At `atSeconds` from the start, whatever else is there; the sequence grows to cover it.
    Sequence& Insert(float atSeconds, Tween tween);
    // At the start of the last appended or inserted tween.
    Sequence& Join(Tween tween);
    // Runs `callback` when playback reaches the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(std::weak_ptr<TweenManager*> manager, uint32_t index, uint32_t generation)
        : Tween(std::move(manager), index, generation) {}
};

} // namespace engine::tween
