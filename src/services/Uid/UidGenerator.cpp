#include "services/Uid/UidGenerator.h"

namespace Services::Uid {

KelvUtils::Uid UidSequence::Next() {
    // Every number but Max is a candidate, so this ends unless all of them are in use.
    for (;;) {
        if (_current == Max) {
            _current = 0;
            if (_laps < 2) ++_laps;
        }
        const KelvUtils::Uid candidate(_current);
        const bool inUse = IsInUse(candidate);
        ++_current; // passed now, whether handed out or skipped
        if (inUse) continue;
        if (!_removed.empty()) _removed.erase(candidate);
        return candidate;
    }
}

void UidSequence::Reserve(KelvUtils::Uid uid) {
    if (Passed(uid.Value())) _removed.erase(uid);
    else _reserved.insert(uid);
}

void UidSequence::Remove(KelvUtils::Uid uid) {
    _reserved.erase(uid);
    if (Passed(uid.Value())) _removed.insert(uid);
}

UidSequence& UidGenerator::Sequence() {
    static UidSequence sequence;
    return sequence;
}

} // namespace Services::Uid
