#include "services/Uid/UidGenerator.h"

namespace Services::Uid {

KelvUtils::Uid UidSequence::Next() {
    // Every number but Max is a candidate, so this ends unless all of them are in use.
    for (;;) {
        const KelvUtils::Uid candidate(NextCandidate());
        if (_inUse.insert(candidate).second) return candidate;
    }
}

UidSequence& UidGenerator::Sequence() {
    static UidSequence sequence;
    return sequence;
}

} // namespace Services::Uid
