#pragma once
#include <memory>

#include "kelvutils/Dao/IDao.h"
#include "services/CommonPlayerData/CommonGameData.h"

namespace ECS::Game::Scene {

// Keeps the progress record in memory (a detached copy per save, as a file would) and counts
// the saves: for headless runs that must not touch the player's files.
class MemoryGameDataDao final : public KelvUtils::Dao::IDao<Runtime::Services::CommonPlayerData::Data::CommonGameData> {
public:
    using Record = Runtime::Services::CommonPlayerData::Data::CommonGameData;

    void Save(const std::shared_ptr<Record>& entity) override {
        ++SaveCount;
        Stored = entity ? std::make_shared<Record>(Runtime::Services::CommonPlayerData::Data::DetachedCopy(*entity)) : nullptr;
    }
    std::shared_ptr<Record> Load() override {
        return Stored ? std::make_shared<Record>(Runtime::Services::CommonPlayerData::Data::DetachedCopy(*Stored)) : nullptr;
    }
    void Remove() override { Stored.reset(); }

    std::shared_ptr<Record> Stored;
    int SaveCount = 0;
};

} // namespace ECS::Game::Scene
