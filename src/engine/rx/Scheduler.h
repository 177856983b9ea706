#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"

namespace engine::rx {

// Frame and time callbacks, all run by Tick in the loop's Scheduler stage. Each scheduling call
// answers a disposable that cancels it; cancelling is safe at any time, also from inside a
// callback (the cancelled callback is not called again, not even later in the same Tick).
// Callbacks scheduled during a Tick run at the earliest in the next one. Seconds are scaled time
// unless `unscaled` is asked for. Main thread only.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Once, in the next frame.
    DisposablePtr NextFrame(std::function<void()> callback);
    // Once, `frames` frames from now (values below 1 count as 1).
    DisposablePtr AfterFrames(int frames, std::function<void()> callback);
    // Once, in the first frame at least `seconds` after now.
    DisposablePtr AfterSeconds(double seconds, std::function<void()> callback, bool unscaled = false);
    // Every `seconds` (at most once a frame), the first time `seconds` from now. Throws
    // std::invalid_argument unless seconds > 0.
    DisposablePtr Interval(double seconds, std::function<void()> callback, bool unscaled = false);
    // Every frame from the next one on.
    DisposablePtr EveryUpdate(std::function<void()> callback);

    void Tick();
    // Callbacks still scheduled.
    size_t Count() const;
    // Cancels everything.
    void Clear();

private:
    struct Entry {
        enum class EKind { Frame, Seconds, Interval, EveryUpdate } Kind;
        long long DueFrame = 0;
        double DueTime = 0.0;
        double Period = 0.0;
        bool Unscaled = false;
        bool Cancelled = false;
        std::function<void()> Callback;
    };
    DisposablePtr Add(std::shared_ptr<Entry> entry);
    double Now(bool unscaled) const { return unscaled ? _time.UnscaledTime() : _time.TimeSinceStart(); }

    const Time& _time;
    std::vector<std::shared_ptr<Entry>> _entries;
    std::vector<std::shared_ptr<Entry>> _added; // scheduled during a Tick
    bool _ticking = false;
};

} // namespace engine::rx
