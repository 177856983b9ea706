#pragma once
#include <memory>

namespace KelvUtils::Dao {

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
};

} // namespace KelvUtils::Dao
