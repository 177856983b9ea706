/*
 * Places tweens and callbacks on a sequence's time line by editing its records in the
 * TweenManager. A call on a dead sequence changes nothing, though a bad time still throws. An
 * inner sequence should be filled before it is placed, because its duration is counted into the
 * outer one at that moment.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

float CheckTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) throw std::invalid_argument("Sequence: time must be finite and not negative");
    return seconds;
}

TweenManager* Owner(const Tween& tween, TweenManager* sequenceManager) {
    // A dead handle's slot may already serve a newer tween, so this comes before its index is
    // used.
    if (!tween.IsActive()) throw std::invalid_argument("Sequence: the tween is not active");
    return sequenceManager;
}

} // namespace

Sequence& Sequence::Append(Tween tween) {
    if (auto* m = Manager()) {
        Owner(tween, m);
        m->AddToSequence(_index, tween._index, m->_hot[_index].Duration);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckTime(seconds);
    if (auto* m = Manager()) m->_hot[_index].Duration += seconds;
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    CheckTime(atSeconds);
    if (auto* m = Manager()) {
        Owner(tween, m);
        m->AddToSequence(_index, tween._index, atSeconds);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* m = Manager()) {
        Owner(tween, m);
        // LastStart includes the delay of the tween placed last: after appending one with delay
        // 0.5 to an empty sequence, a joined tween starts at 0.5 plus its own delay.
        m->AddToSequence(_index, tween._index, m->_cold[_index].LastStart);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* m = Manager()) InsertCallback(m->_hot[_index].Duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    CheckTime(atSeconds);
    auto* m = Manager();
    if (!m) return *this;
    auto& callbacks = m->_cold[_index].Callbacks;
    // Passes over equal times as well, so callbacks at the same moment keep the order in which
    // they were added.
    auto at = callbacks.begin();
    while (at != callbacks.end() && at->Time <= atSeconds) ++at;
    callbacks.insert(at, TweenManager::TimedCallback{atSeconds, std::move(callback), false});
    m->_hot[_index].Duration = std::max(m->_hot[_index].Duration, atSeconds);
    return *this;
}

} // namespace engine::tween
