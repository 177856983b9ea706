#pragma once
#include <string>

#include "kelvutils/Dao/IDao.h"

namespace KelvUtils::Dao {

// Keeps the last saved record in memory only; the file name is kept and never used.
template <class T>
class DaoEmpty final : public IDao<T> {
public:
    explicit DaoEmpty(std::string filename) : _filename(std::move(filename)) {}

    void Save(const std::shared_ptr<T>& vo) override { _data = vo; }
    std::shared_ptr<T> Load() override { return _data; }
    void Remove() override { _data.reset(); }

    const std::string& Filename() const { return _filename; }

private:
    std::string GetFilePath() const { return {}; }

    std::string _filename;
    std::shared_ptr<T> _data;
};

} // namespace KelvUtils::Dao
