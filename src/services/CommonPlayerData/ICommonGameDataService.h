#pragma once
#include <memory>

#include "kelvutils/Dao/IDao.h"

namespace Runtime::Services::CommonPlayerData {

// The progress record the game works with, cached in memory and written on request.
template <class T>
class ICommonGameDataService {
public:
    virtual ~ICommonGameDataService() = default;
    // The cached record, else the stored one, else a new default record; cached from then on.
    // Every caller gets the same object.
    virtual std::shared_ptr<T> GetData() = 0;
    // Caches `value` (the very object), then writes it through the DAO.
    virtual void Save(const std::shared_ptr<T>& value) = 0;
    // Clears the cache and the stored record.
    virtual void Remove() = 0;
    // Replaces the cached record without writing anything.
    virtual void Cache(const std::shared_ptr<T>& value) = 0;
    // Why the stored record could not be used when GetData last read the storage (damaged,
    // kept aside; or unreadable, not written over); no problem otherwise.
    virtual KelvUtils::Dao::LoadProblem StoredDataProblem() const { return {}; }
};

} // namespace Runtime::Services::CommonPlayerData
