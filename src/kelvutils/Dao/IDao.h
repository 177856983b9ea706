#pragma once
#include <memory>
#include <string>

namespace KelvUtils::Dao {

// Why the last Load answered nothing although something was stored.
enum class ELoadProblem {
    None,       // it answered a record, or nothing was stored
    Damaged,    // the stored bytes are not a record (kept aside, see LoadProblem::KeptAs)
    Unreadable, // it could not be read at all (permission, I/O error, not a file); not overwritten
};

struct LoadProblem {
    ELoadProblem Kind = ELoadProblem::None;
    std::string Path;   // the stored file
    std::string KeptAs; // Damaged: where the damaged bytes were moved
    std::string Reason; // one sentence for the log and the player
};

// Storage of one record of type T. Load answers nullptr when nothing is stored or the stored
// value cannot be read; that is not an error, callers then start from a default record.
template <class T>
class IDao {
public:
    virtual ~IDao() = default;
    // Stores `entity`, replacing what was stored. Storage failures are handled (logged) inside.
    virtual void Save(const std::shared_ptr<T>& entity) = 0;
    virtual std::shared_ptr<T> Load() = 0;
    // Forgets the stored value.
    virtual void Remove() = 0;
    // What kept the last Load from answering a stored record; storage that cannot tell answers
    // no problem.
    virtual LoadProblem LastLoadProblem() const { return {}; }
};

} // namespace KelvUtils::Dao
