#pragma once
#include <cstdint>
#include <unordered_set>

#include "kelvutils/Uid/Uid.h"

namespace Services::Uid {

// A sequence of fresh ids: candidates 0, 1, 2, ... skipping every id in use; after 2147483646
// the counter restarts at 0, so 2147483647 is never handed out. The counter only moves forward:
// an id that is removed comes back only after a wrap or a Clear.
class UidSequence {
public:
    static constexpr int32_t Max = 2147483647;

    explicit UidSequence(int32_t start = 0) : _current(start) {}

    KelvUtils::Uid Next();
    void Reserve(KelvUtils::Uid uid) { _inUse.insert(uid); }
    void Remove(KelvUtils::Uid uid) { _inUse.erase(uid); }
    void Clear() {
        _inUse.clear();
        _current = 0;
    }
    bool IsInUse(KelvUtils::Uid uid) const { return _inUse.count(uid) > 0; }

private:
    int32_t NextCandidate() {
        if (_current == Max) _current = 0;
        return _current++;
    }

    std::unordered_set<KelvUtils::Uid> _inUse;
    int32_t _current;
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
