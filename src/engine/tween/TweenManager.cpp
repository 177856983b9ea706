/*
 * Stores and advances tweens in two parallel arrays, _hot for what is read on each advance and
 * _cold for callbacks, links and children. Update moves the top-level tweens on: plain ones go
 * through Apply, sequences through Seek, which drives their children with SeekChild. At the end
 * Finish runs OnComplete and, with AutoKill, KillIndex releases the slot, which Flush later puts
 * back on the free list. User code called on the way may create or kill tweens, so references into
 * the arrays are looked up again and the generation is checked after such calls.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::tween {
namespace {

glm::vec4 FromQuat(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// The glm::quat constructor takes w first, while the vector stores it last.
glm::quat ToQuat(glm::vec4 v) { return glm::quat(v.w, v.x, v.y, v.z); }

void CheckDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("Tween: duration must be finite and not negative");
}

} // namespace

TweenManager::TweenManager() : _self(std::make_shared<TweenManager*>(this)) {}

// Linked objects may outlive the manager, so their callbacks are unregistered. Clearing the shared
// cell then makes the remaining handles dead.
TweenManager::~TweenManager() {
    for (size_t i = 0; i < _cold.size(); ++i)
        if (GameObject* linked = _cold[i].Link.Get()) linked->RemoveOnDestroyed(_cold[i].LinkCallback);
    *_self = nullptr;
}

uint32_t TweenManager::Allocate(EKind kind, float duration) {
    // Checked before a slot is taken, so a throw leaves the manager unchanged.
    CheckDuration(duration);
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_hot.size());
        _hot.emplace_back();
        _cold.emplace_back();
    }
    Hot& h = _hot[index];
    // The generation has to survive the reset, or old handles to this slot would match the new
    // tween.
    const uint32_t generation = h.Generation;
    h = Hot{};
    h.Generation = generation;
    h.Kind = kind;
    h.Duration = duration;
    h.Flags = Alive | Playing | AutoKill;
    if (_updating) {
        // Update skips fresh tweens until its next run. Without the flag, a tween created by a
        // callback would advance in the same run if it reused a slot the loop has yet to reach.
        h.Flags |= Fresh;
        _fresh.push_back(index);
    }
    // _cold[index] is already empty: made so, or emptied by Flush when released.
    ++_activeCount;
    return index;
}

Tween TweenManager::Handle(uint32_t index) const { return Tween(_self, index, _hot[index].Generation); }

bool TweenManager::Valid(uint32_t index, uint32_t generation) const {
    return index < _hot.size() && _hot[index].Generation == generation && (_hot[index].Flags & Alive);
}

// Follows the Parent links up to the outermost sequence; -1 marks a record without a parent.
uint32_t TweenManager::Root(uint32_t index) const {
    while (_hot[index].Parent >= 0) index = static_cast<uint32_t>(_hot[index].Parent);
    return index;
}

// Only the goal is stored here. The start value is read by Begin, on the first Apply.
Tween TweenManager::MakeTransformTween(EKind kind, Transform& target, glm::vec4 to, float duration) {
    const uint32_t index = Allocate(kind, duration);
    _cold[index].TargetLife = target.Life();
    _hot[index].TargetLife = _cold[index].TargetLife.get();
    _hot[index].Target = &target;
    _hot[index].To = to;
    return Handle(index);
}

Tween TweenManager::MoveLocal(Transform& target, glm::vec3 to, float duration) {
    return MakeTransformTween(EKind::LocalPosition, target, glm::vec4(to, 0.0f), duration);
}

Tween TweenManager::Move(Transform& target, glm::vec3 worldTo, float duration) {
    return MakeTransformTween(EKind::Position, target, glm::vec4(worldTo, 0.0f), duration);
}

Tween TweenManager::RotateLocal(Transform& target, glm::quat to, float duration) {
    // Normalized because slerp expects unit quaternions.
    return MakeTransformTween(EKind::LocalRotation, target, FromQuat(glm::normalize(to)), duration);
}

Tween TweenManager::Rotate(Transform& target, glm::quat worldTo, float duration) {
    return MakeTransformTween(EKind::Rotation, target, FromQuat(glm::normalize(worldTo)), duration);
}

Tween TweenManager::LookAt(Transform& target, glm::vec3 worldPoint, float duration, glm::vec3 worldUp) {
    // The goal is a placeholder: Begin computes the rotation from Point and Up once it knows where
    // the target stands.
    Tween tween = MakeTransformTween(EKind::LookAt, target, glm::vec4(0.0f), duration);
    _cold[tween._index].Point = worldPoint;
    _cold[tween._index].Up = worldUp;
    return tween;
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    if (!getter || !setter) throw std::invalid_argument("Tween::To: getter and setter are required");
    const uint32_t index = Allocate(EKind::Float, duration);
    _cold[index].Getter = std::move(getter);
    _cold[index].Setter = std::move(setter);
    _hot[index].To.x = to;
    return Handle(index);
}

Sequence TweenManager::CreateSequence() {
    // The length starts at 0 and grows with what is added; a sequence left empty completes on its
    // first advance.
    const uint32_t index = Allocate(EKind::Sequence, 0.0f);
    return Sequence(_self, index, _hot[index].Generation);
}

// Captures the start value once. Started stays set on a rewind, so a replay runs from the same
// start value. Apply checks the target's life first, because t is dereferenced here.
void TweenManager::Begin(uint32_t index) {
    Hot& h = _hot[index];
    h.Flags |= Started;
    Transform* t = h.Target;
    switch (h.Kind) {
    case EKind::LocalPosition: h.From = glm::vec4(t->LocalPosition(), 0.0f); break;
    case EKind::Position: h.From = glm::vec4(t->Position(), 0.0f); break;
    case EKind::LocalRotation: h.From = FromQuat(t->LocalRotation()); break;
    case EKind::Rotation: h.From = FromQuat(t->Rotation()); break;
    case EKind::LookAt: {
        const glm::quat from = t->Rotation();
        const glm::vec3 direction = _cold[index].Point - t->Position();
        h.From = FromQuat(from);
        // A point closer than 1e-6 gives no usable direction, so the goal becomes the present
        // rotation and the tween turns nothing.
        h.To = glm::length(direction) < 1e-6f ? h.From : FromQuat(Transform::LookRotation(direction, _cold[index].Up));
        break;
    }
    case EKind::Float: {
        auto getter = _cold[index].Getter; // the getter may create tweens
        const float from = getter();
        // Indexed anew because the getter may have grown _hot and left h dangling.
        _hot[index].From.x = from;
        break;
    }
    case EKind::Sequence: break;
    }
}

void TweenManager::Apply(uint32_t index, float t) {
    Hot& h = _hot[index];
    // Update checks only the life of top-level tweens, so a nested tween whose target is gone is
    // passed over here while its sequence plays on.
    if (h.TargetLife && !h.TargetLife->Alive) return;
    if (!(h.Flags & Started)) Begin(index);
    Hot& s = _hot[index]; // Begin may have grown the arrays
    const float e = Evaluate(s.Ease, t);
    switch (s.Kind) {
    case EKind::LocalPosition: s.Target->SetLocalPosition(glm::mix(glm::vec3(s.From), glm::vec3(s.To), e)); break;
    case EKind::Position: s.Target->SetPosition(glm::mix(glm::vec3(s.From), glm::vec3(s.To), e)); break;
    case EKind::LocalRotation: s.Target->SetLocalRotation(glm::slerp(ToQuat(s.From), ToQuat(s.To), e)); break;
    case EKind::Rotation:
    case EKind::LookAt: s.Target->SetRotation(glm::slerp(ToQuat(s.From), ToQuat(s.To), e)); break;
    case EKind::Float: {
        // From 10 to 20 with OutQuad, halfway through, e is 0.75 and the value 17.5. OutElastic
        // takes e above 1, so the value passes the goal for a while.
        const float value = s.From.x + (s.To.x - s.From.x) * e;
        // Called through a copy, since a setter that creates tweens may grow _cold and move the
        // stored function.
        auto setter = _cold[index].Setter;
        setter(value);
        break;
    }
    case EKind::Sequence: break;
    }
}

// Brings the children to their state at a position, then handles the callbacks. Take a move from 0
// to 10 in the first second and one from 10 to 20 in the next: rewinding before both writes 10
// first and then 0, so the target ends at its original place.
void TweenManager::Seek(uint32_t sequence, float position, bool runCallbacks) {
    const uint32_t generation = _hot[sequence].Generation;
    // Rewind what lies after the position, latest first, so the earliest start values win.
    for (size_t k = _cold[sequence].Children.size(); k-- > 0;) {
        // Copied, and _cold is indexed anew on each pass, because SeekChild can run user code that
        // grows the array.
        const Child child = _cold[sequence].Children[k];
        if (position < child.Start) SeekChild(child.Index, position - child.Start, runCallbacks);
        if (!Valid(sequence, generation)) return;
    }
    for (size_t k = 0; k < _cold[sequence].Children.size(); ++k) {
        const Child child = _cold[sequence].Children[k];
        // Children already finished are included, so one that a long step jumps over entirely
        // still begins and gets its end value.
        if (position >= child.Start) SeekChild(child.Index, position - child.Start, runCallbacks);
        if (!Valid(sequence, generation)) return;
    }
    for (size_t k = 0; k < _cold[sequence].Callbacks.size(); ++k) {
        TimedCallback& entry = _cold[sequence].Callbacks[k];
        if (!runCallbacks) {
            // After a silent jump to 3, a callback at 2 counts as fired and is skipped. After a
            // jump to exactly 2 it does not, and runs on the next advance.
            entry.Fired = position > entry.Time;
        } else if (position < entry.Time) {
            // Rewinding past a callback arms it again.
            entry.Fired = false;
        } else if (!entry.Fired) {
            entry.Fired = true;
            auto callback = entry.Callback;
            if (callback) callback();
            if (!Valid(sequence, generation)) return;
        }
    }
}

// Here local is the time since the child's own start, negative while the sequence stands before
// it. AppliedTime remembers the last position applied, with -1 for none.
void TweenManager::SeekChild(uint32_t index, float local, bool runCallbacks) {
    const uint32_t generation = _hot[index].Generation;
    Hot& h = _hot[index];
    if (local < 0.0f) {
        if (h.AppliedTime < 0.0f) return;
        // A negative position lies before the start of each grandchild, so an inner sequence
        // rewinds all of them.
        if (h.Kind == EKind::Sequence)
            Seek(index, local, false);
        else if (h.Flags & Started)
            Apply(index, 0.0f);
        if (!Valid(index, generation)) return;
        _hot[index].AppliedTime = -1.0f;
        // Clearing both flags lets OnComplete run again on the next pass.
        _hot[index].Flags &= ~(CompleteFired | Complete);
        return;
    }
    const float position = std::min(local, h.Duration);
    // A finished child is clamped to the same duration each time, so it returns here and its
    // setter is not called on every advance.
    if (h.AppliedTime == position) return;
    if (h.Kind == EKind::Sequence)
        Seek(index, position, runCallbacks);
    else
        Apply(index, h.Duration > 0.0f ? position / h.Duration : 1.0f);
    if (!Valid(index, generation)) return;
    Hot& after = _hot[index];
    after.AppliedTime = position;
    if (position < after.Duration) {
        after.Flags &= ~(CompleteFired | Complete);
    } else if (!(after.Flags & CompleteFired)) {
        // Set even when callbacks are off, so a completion jumped over by Goto does not run on a
        // later advance.
        after.Flags |= CompleteFired | Complete;
        if (runCallbacks) {
            auto callback = _cold[index].OnComplete;
            if (callback) callback();
        }
    }
}

// Applies a position for Goto and completes the tween when that position is its end. A zero
// duration counts as full progress, which also avoids dividing by it.
void TweenManager::Reach(uint32_t index, float position, bool runCallbacks) {
    Busy busy(*this);
    const uint32_t generation = _hot[index].Generation;
    const float duration = _hot[index].Duration;
    if (_hot[index].Kind == EKind::Sequence)
        Seek(index, position, runCallbacks);
    else
        Apply(index, duration > 0.0f ? position / duration : 1.0f);
    if (Valid(index, generation) && position >= duration) Finish(index);
}

void TweenManager::Finish(uint32_t index) {
    Hot& h = _hot[index];
    if (h.Flags & Complete) return;
    const uint32_t generation = h.Generation;
    // Set before the callback, so a callback that jumps to the end again returns at the check
    // above and does not call itself without end.
    h.Flags = static_cast<uint16_t>((h.Flags | Complete) & ~Playing);
    auto callback = _cold[index].OnComplete;
    if (callback) callback();
    // Read after the callback, which may have killed the tween or changed the flag. A callback
    // that replays the tween with Goto needs auto-kill off, or the tween is released here.
    if (Valid(index, generation) && (_hot[index].Flags & AutoKill)) KillIndex(index, false);
}

void TweenManager::KillIndex(uint32_t index, bool complete) {
    Busy busy(*this);
    const uint32_t generation = _hot[index].Generation;
    if (!Valid(index, generation)) return;
    // A tween that is already complete has had its OnComplete and goes straight to Release. This
    // also covers a callback below that kills its own tween: the inner call releases it, and the
    // outer one then stops at the Valid check.
    if (complete && !(_hot[index].Flags & Complete)) {
        if (_hot[index].Kind == EKind::Sequence)
            Seek(index, _hot[index].Duration, false);
        else
            Apply(index, 1.0f);
        if (!Valid(index, generation)) return;
        _hot[index].Flags |= Complete;
        auto callback = _cold[index].OnComplete;
        if (callback) callback();
        if (!Valid(index, generation)) return;
    }
    Release(index);
}

void TweenManager::Release(uint32_t index) {
    Hot& h = _hot[index];
    if (!(h.Flags & Alive)) return;
    // A nested tween left the count when it was placed.
    if (!(h.Flags & Nested)) --_activeCount;
    h.Flags = 0;
    // With the flags cleared, this makes existing handles to the slot dead at once, although its
    // records stay until Flush.
    ++h.Generation;
    if (GameObject* linked = _cold[index].Link.Get()) linked->RemoveOnDestroyed(_cold[index].LinkCallback);
    _cold[index].Link = nullptr;
    // A sequence owns its children, so they go with it, and no OnComplete of theirs runs.
    for (size_t k = 0; k < _cold[index].Children.size(); ++k) Release(_cold[index].Children[k].Index);
    _released.push_back(index);
}

void TweenManager::Flush() {
    for (uint32_t index : _released) {
        // This also destroys the stored functions, so whatever they captured lives until here and
        // not just until the kill.
        _cold[index] = Cold{};
        _hot[index].Parent = -1;
        _hot[index].Target = nullptr;
        _hot[index].TargetLife = nullptr;
        _free.push_back(index);
    }
    _released.clear();
}

void TweenManager::AddToSequence(uint32_t sequence, uint32_t child, float start) {
    if (child == sequence) throw std::invalid_argument("Sequence: a sequence cannot contain itself");
    if (_hot[child].Flags & Nested) throw std::invalid_argument("Sequence: the tween is already in a sequence");
    // Catches loops through several levels: with an inner sequence placed in an outer one,
    // appending the outer to the inner finds it on the way up.
    for (int32_t up = _hot[sequence].Parent; up >= 0; up = _hot[static_cast<uint32_t>(up)].Parent)
        if (static_cast<uint32_t>(up) == child) throw std::invalid_argument("Sequence: a sequence cannot contain itself");
    Hot& c = _hot[child];
    // The delay becomes part of the place on the line: start 2 with delay 0.5 gives 2.5, and a
    // child of duration 1 makes the sequence at least 3.5 long.
    start += c.Delay;
    c.Delay = 0.0f;
    c.Elapsed = 0.0f;
    c.AppliedTime = -1.0f;
    // Without Playing, and with Nested set, the child is left alone by Update and moves only
    // through its sequence.
    c.Flags = static_cast<uint16_t>((c.Flags | Nested) & ~(Playing | Fresh));
    c.Parent = static_cast<int32_t>(sequence);
    --_activeCount;
    auto& children = _cold[sequence].Children;
    // Inserts after equal starts, so of two children with the same start the one added later is
    // applied later in the forward pass.
    auto at = std::upper_bound(children.begin(), children.end(), start,
                               [](float s, const Child& other) { return s < other.Start; });
    children.insert(at, Child{child, start});
    _cold[sequence].LastStart = start;
    _hot[sequence].Duration = std::max(_hot[sequence].Duration, start + c.Duration);
}

void TweenManager::Update(float deltaSeconds, float unscaledSeconds) {
    Busy busy(*this);
    _updating = true;
    // Fixed before the loop, so slots appended by callbacks wait for the next Update.
    const size_t count = _hot.size();
    for (uint32_t i = 0; i < count; ++i) {
        Hot& h = _hot[i];
        // Passes only top-level tweens that are alive, playing and not fresh. A paused tween is
        // skipped before its target's life is checked.
        if ((h.Flags & (Alive | Playing | Nested | Fresh)) != (Alive | Playing)) continue;
        if (h.TargetLife && !h.TargetLife->Alive) {
            KillIndex(i, false);
            continue;
        }
        h.Elapsed += (h.Flags & Unscaled) ? unscaledSeconds : deltaSeconds;
        // Time beyond the delay carries over: with delay 0.5, going from 0.4 to 0.6 starts the
        // tween at position 0.1.
        float position = h.Elapsed - h.Delay;
        if (position < 0.0f) continue;
        const float duration = h.Duration;
        if (position > duration) position = duration;
        // Kept along with duration because h may dangle after Seek or Apply.
        const uint32_t generation = h.Generation;
        if (h.Kind == EKind::Sequence)
            Seek(i, position, true);
        else
            Apply(i, duration > 0.0f ? position / duration : 1.0f);
        if (position >= duration && Valid(i, generation)) Finish(i);
    }
    // Some of these slots may have been released since; clearing the bit there changes nothing.
    for (uint32_t index : _fresh) _hot[index].Flags &= ~Fresh;
    _fresh.clear();
    _updating = false;
}

int TweenManager::KillAll(bool complete) {
    Busy busy(*this);
    int killed = 0;
    const size_t count = _hot.size();
    for (uint32_t i = 0; i < count; ++i) {
        // Counts and kills top-level tweens only; nested ones are released with their sequence.
        if ((_hot[i].Flags & (Alive | Nested)) != Alive) continue;
        KillIndex(i, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const { return _activeCount; }

} // namespace engine::tween
