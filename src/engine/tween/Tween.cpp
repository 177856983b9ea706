/*
 * Implements the tween handle: each call resolves index and generation to the manager's records
 * through Manager and does nothing, or answers false or 0, when that fails. Settings are written
 * straight into the hot and cold records, while Goto and Kill hand over to the manager's Reach and
 * KillIndex. Those two can run user callbacks, so records must be looked up again afterwards.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

// The weak pointer leads to a shared cell holding the manager's address, which the manager's
// destructor sets to null. The generation check then rejects a slot that has been released or
// reused.
TweenManager* Tween::Manager() const {
    auto self = _manager.lock();
    TweenManager* manager = self ? *self : nullptr;
    return manager && manager->Valid(_index, _generation) ? manager : nullptr;
}

bool Tween::IsActive() const { return Manager() != nullptr; }

bool Tween::IsPlaying() const {
    auto* m = Manager();
    if (!m) return false;
    // Placing a tween in a sequence clears its own Playing flag, so the outermost sequence is
    // asked instead. Complete is still read from the tween itself.
    const uint32_t root = m->Root(_index);
    return (m->_hot[root].Flags & TweenManager::Playing) != 0 && !(m->_hot[_index].Flags & TweenManager::Complete);
}

bool Tween::IsComplete() const {
    auto* m = Manager();
    return m && (m->_hot[_index].Flags & TweenManager::Complete);
}

float Tween::Duration() const {
    auto* m = Manager();
    return m ? m->_hot[_index].Duration : 0.0f;
}

float Tween::Elapsed() const {
    auto* m = Manager();
    if (!m) return 0.0f;
    const auto& h = m->_hot[_index];
    // AppliedTime is -1 while the sequence stands before this tween's start.
    if (h.Flags & TweenManager::Nested) return h.AppliedTime < 0.0f ? 0.0f : h.AppliedTime;
    // With delay 1 and duration 2, an Elapsed of 0.5 answers 0, 2.5 answers 1.5 and 4 answers 2.
    const float position = h.Elapsed - h.Delay;
    return position < 0.0f ? 0.0f : (position > h.Duration ? h.Duration : position);
}

Tween& Tween::SetEase(EEase ease) {
    // The check takes OutElastic as the last enumerator, so an ease added after it needs a change
    // here.
    if (static_cast<int>(ease) < 0 || static_cast<int>(ease) > static_cast<int>(EEase::OutElastic))
        throw std::out_of_range("EEase: value out of range");
    if (auto* m = Manager()) m->_hot[_index].Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) throw std::invalid_argument("Tween::SetDelay: delay must be finite and not negative");
    auto* m = Manager();
    // The delay of a nested tween was already folded into its start time when it was placed.
    if (m && !(m->_hot[_index].Flags & TweenManager::Nested)) m->_hot[_index].Delay = seconds;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* m = Manager()) {
        auto& flags = m->_hot[_index].Flags;
        flags = static_cast<uint16_t>(ignore ? (flags | TweenManager::Unscaled) : (flags & ~TweenManager::Unscaled));
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* m = Manager()) {
        auto& flags = m->_hot[_index].Flags;
        flags = autoKill ? (flags | TweenManager::AutoKill) : (flags & ~TweenManager::AutoKill);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* m = Manager()) m->_cold[_index].OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    auto* m = Manager();
    if (!m) return *this;
    auto& cold = m->_cold[_index];
    // Only one link is kept, so the earlier object must forget its callback first.
    if (GameObject* old = cold.Link.Get()) old->RemoveOnDestroyed(cold.LinkCallback);
    cold.Link = Ref<GameObject>(object);
    std::weak_ptr<TweenManager*> weak = _manager;
    const uint32_t index = _index, generation = _generation;
    cold.LinkCallback = object.AddOnDestroyed([weak, index, generation] {
        auto self = weak.lock();
        // The slot may have passed to another tween since, which must not be killed in its place.
        if (!self || !(*self)->Valid(index, generation)) return;
        (*self)->_cold[index].Link = nullptr; // the object is going: nothing to unregister
        (*self)->KillIndex((*self)->Root(index), false);
    });
    return *this;
}

Tween& Tween::SetTarget(const Object& object) {
    if (auto* m = Manager()) {
        m->_cold[_index].TargetLife = object.Life();
        // The hot pointer is borrowed from the cold record, so the two must change together.
        m->_hot[_index].TargetLife = m->_cold[_index].TargetLife.get();
    }
    return *this;
}

Tween& Tween::Pause() {
    auto* m = Manager();
    if (m && !(m->_hot[_index].Flags & TweenManager::Nested)) m->_hot[_index].Flags &= ~TweenManager::Playing;
    return *this;
}

Tween& Tween::Play() {
    auto* m = Manager();
    if (m && !(m->_hot[_index].Flags & (TweenManager::Nested | TweenManager::Complete)))
        m->_hot[_index].Flags |= TweenManager::Playing;
    return *this;
}

Tween& Tween::Goto(float seconds, bool andPlay) {
    auto* m = Manager();
    if (!m || (m->_hot[_index].Flags & TweenManager::Nested)) return *this;
    if (!std::isfinite(seconds)) throw std::invalid_argument("Tween::Goto: time must be finite");
    auto& h = m->_hot[_index];
    const float position = seconds < 0.0f ? 0.0f : (seconds > h.Duration ? h.Duration : seconds);
    // The delay counts as served. With delay 1 and duration 2, Goto(5) clamps to position 2 and
    // sets Elapsed to 3.
    h.Elapsed = h.Delay + position;
    h.Flags &= ~TweenManager::Playing;
    if (andPlay) h.Flags |= TweenManager::Playing;
    // Copied because a setter or OnComplete run by Reach may kill the tween, grow the arrays or
    // change this very handle; h must not be used after that call.
    const uint32_t index = _index, generation = _generation;
    m->Reach(index, position, false);
    // A tween sent back before its end can be played and completed again.
    if (m->Valid(index, generation) && position < m->_hot[index].Duration) m->_hot[index].Flags &= ~TweenManager::Complete;
    return *this;
}

void Tween::Kill(bool complete) {
    auto* m = Manager();
    if (m && !(m->_hot[_index].Flags & TweenManager::Nested)) m->KillIndex(_index, complete);
}

void Tween::Complete() {
    if (auto* m = Manager()) Goto(m->_hot[_index].Duration);
}

} // namespace engine::tween
