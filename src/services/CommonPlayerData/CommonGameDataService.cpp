/*
 * Keeps one progress record in memory in front of a DAO, which is read only while the cache is
 * empty.
 */
#include "services/CommonPlayerData/CommonGameDataService.h"

#include <stdexcept>

namespace Runtime::Services::CommonPlayerData {

std::shared_ptr<Data::CommonGameData> CommonGameDataService::GetData() {
    if (_cachedData) return _cachedData;
    auto loaded = _dao.Load();
    // Only a real read updates this; cached calls, Save and Remove leave it alone.
    _problem = _dao.LastLoadProblem();
    _cachedData = loaded ? std::move(loaded) : std::make_shared<Data::CommonGameData>();
    return _cachedData;
}

void CommonGameDataService::Save(const std::shared_ptr<Data::CommonGameData>& value) {
    if (!value) throw std::invalid_argument("[CommonGameDataService] Cannot save a null record");
    // Cached first, so GetData returns this record even if the write throws.
    _cachedData = value;
    _dao.Save(value);
}

void CommonGameDataService::Remove() {
    _cachedData.reset();
    _dao.Remove();
}

void CommonGameDataService::Cache(const std::shared_ptr<Data::CommonGameData>& value) { _cachedData = value; }

} // namespace Runtime::Services::CommonPlayerData
