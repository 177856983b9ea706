/*
 * Runs callbacks after a number of frames, after a time, or repeatedly. Each scheduling call fills
 * an Entry and passes it to Add, whose disposable does no more than mark that Entry as Cancelled.
 * Tick walks the entries, fires those that are due and drops the cancelled ones once the walk is
 * over. While _ticking is set, new entries wait in _added and Clear only marks, so the list being
 * walked keeps its size.
 */
#include "engine/rx/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine::rx {
namespace {

// Sums of frame times drift by a few ulps; a timer due "now" must not slip a frame.
constexpr double TimeEpsilon = 1e-7;

} // namespace

Scheduler::~Scheduler() { Clear(); }

// The disposable holds a weak reference, so keeping it does not keep a finished entry or its
// callback alive, and disposing it after the entry is gone does nothing.
DisposablePtr Scheduler::Add(std::shared_ptr<Entry> entry) {
    std::weak_ptr<Entry> weak = entry;
    (_ticking ? _added : _entries).push_back(std::move(entry));
    return Disposable::Create([weak] {
        if (auto e = weak.lock()) e->Cancelled = true;
    });
}

DisposablePtr Scheduler::NextFrame(std::function<void()> callback) { return AfterFrames(1, std::move(callback)); }

DisposablePtr Scheduler::AfterFrames(int frames, std::function<void()> callback) {
    auto entry = std::make_shared<Entry>();
    entry->Kind = Entry::EKind::Frame;
    // In frame 10, a value of 3 is due in frame 13, while 0 or -5 is due in frame 11.
    entry->DueFrame = _time.FrameCount() + std::max(1, frames);
    entry->Callback = std::move(callback);
    return Add(std::move(entry));
}

DisposablePtr Scheduler::AfterSeconds(double seconds, std::function<void()> callback, bool unscaled) {
    auto entry = std::make_shared<Entry>();
    entry->Kind = Entry::EKind::Seconds;
    entry->Unscaled = unscaled;
    // Negative seconds count as 0.
    entry->DueTime = Now(unscaled) + std::max(0.0, seconds);
    // Never in the frame that scheduled it.
    entry->DueFrame = _time.FrameCount() + 1;
    entry->Callback = std::move(callback);
    return Add(std::move(entry));
}

DisposablePtr Scheduler::Interval(double seconds, std::function<void()> callback, bool unscaled) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0.0)) throw std::invalid_argument("Scheduler::Interval: period must be positive");
    auto entry = std::make_shared<Entry>();
    entry->Kind = Entry::EKind::Interval;
    entry->Unscaled = unscaled;
    entry->Period = seconds;
    entry->DueTime = Now(unscaled) + seconds;
    entry->DueFrame = _time.FrameCount() + 1;
    entry->Callback = std::move(callback);
    return Add(std::move(entry));
}

DisposablePtr Scheduler::EveryUpdate(std::function<void()> callback) {
    auto entry = std::make_shared<Entry>();
    entry->Kind = Entry::EKind::EveryUpdate;
    entry->DueFrame = _time.FrameCount() + 1;
    entry->Callback = std::move(callback);
    return Add(std::move(entry));
}

void Scheduler::Tick() {
    _ticking = true;
    const long long frame = _time.FrameCount();
    // Index loop over a list that only grows through _added, so entries stay put.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.Cancelled || frame < e.DueFrame) continue;
        switch (e.Kind) {
        case Entry::EKind::Frame:
            // Marked before the call, so Count leaves it out while its callback runs and the sweep
            // after the loop removes it.
            e.Cancelled = true;
            e.Callback();
            break;
        case Entry::EKind::Seconds:
            if (Now(e.Unscaled) + TimeEpsilon < e.DueTime) break;
            e.Cancelled = true;
            e.Callback();
            break;
        case Entry::EKind::Interval: {
            const double now = Now(e.Unscaled);
            if (now + TimeEpsilon < e.DueTime) break;
            // Keep the rhythm, but after a long frame do not fire a burst of catch-up calls.
            e.DueTime += e.Period;
            // With a period of 1 and DueTime 1, a call at 1.02 moves DueTime to 2 and stays on the
            // grid. A call at 3.5 would leave it at 2, already past, so it becomes 4.5.
            if (e.DueTime <= now + TimeEpsilon) e.DueTime = now + e.Period;
            e.Callback();
            break;
        }
        case Entry::EKind::EveryUpdate:
            e.Callback();
            break;
        }
    }
    _ticking = false;
    std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return e->Cancelled; });
    // An entry scheduled and cancelled within the same Tick is dropped here and never reaches
    // _entries.
    for (auto& added : _added)
        if (!added->Cancelled) _entries.push_back(std::move(added));
    _added.clear();
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (const auto& e : _entries) n += e->Cancelled ? 0 : 1;
    for (const auto& e : _added) n += e->Cancelled ? 0 : 1;
    return n;
}

void Scheduler::Clear() {
    for (auto& e : _entries) e->Cancelled = true;
    for (auto& e : _added) e->Cancelled = true;
    // Tick may be inside one of these callbacks, and erasing its entry would destroy the function
    // while it runs. Tick removes the marked entries itself.
    if (_ticking) return;
    _entries.clear();
    _added.clear();
}

} // namespace engine::rx
