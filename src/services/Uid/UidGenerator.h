#pragma once
#include <cstdint>
#include <unordered_set>

#include "kelvutils/Uid/Uid.h"

namespace Services::Uid {

// A sequence of fresh ids: candidates 0, 1, 2, ... skipping every id in use; after 2147483646
// the counter restarts at 0, so 2147483647 is never handed out. The counter only moves forward:
// an id that is removed comes back only after a wrap or a Clear.
//
// The ids the counter has passed are in use as a range (not one set entry per id), so handing
// out an id costs no allocation; only ids reserved ahead of the counter and ids removed behind
// it are kept one by one.
class UidSequence {
public:
    static constexpr int32_t Max = 2147483647;

    explicit UidSequence(int32_t start = 0) : _start(start), _current(start) {}

    KelvUtils::Uid Next();
    void Reserve(KelvUtils::Uid uid);
    void Remove(KelvUtils::Uid uid);
    void Clear() {
        _reserved.clear();
        _removed.clear();
        _start = _current = 0;
        _laps = 0;
    }
    bool IsInUse(KelvUtils::Uid uid) const {
        if (!_reserved.empty() && _reserved.count(uid) > 0) return true;
        return Passed(uid.Value()) && (_removed.empty() || _removed.count(uid) == 0);
    }

private:
    // The counter has handed out (or skipped, being in use) this id since the last Clear.
    bool Passed(int32_t value) const {
        if (value < 0 || value >= Max) return false;
        if (_laps == 0) return value >= _start && value < _current;
        if (_laps == 1) return value < _current || value >= _start;
        return true;
    }

    std::unordered_set<KelvUtils::Uid> _reserved; // in use and not passed when reserved
    std::unordered_set<KelvUtils::Uid> _removed;  // passed, but no longer in use
    int32_t _start;
    int32_t _current;
    int _laps = 0; // wraps since the last Clear (2 means every id has been passed)
};

// The process-wide id generator of the running scene. Cleared at the start of every scene load,
// so ids are unique within one loaded scene. Main thread only.
class UidGenerator {
public:
    UidGenerator() = delete;

    static KelvUtils::Uid Next() { return Sequence().Next(); }
    static void Reserve(KelvUtils::Uid uid) { Sequence().Reserve(uid); }
    static void Remove(KelvUtils::Uid uid) { Sequence().Remove(uid); }
    static void Clear() { Sequence().Clear(); }
    static bool IsInUse(KelvUtils::Uid uid) { return Sequence().IsInUse(uid); }

private:
    static UidSequence& Sequence();
};

} // namespace Services::Uid
