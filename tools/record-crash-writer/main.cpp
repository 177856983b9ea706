// Saves progress records through the local storage DAO in an endless loop, for the crash test:
// record n has Coins n and the other fields derived from n (see RecordFor), so a reader can tell
// a whole record from a mixed one. Prints "ready <n>" once the first record is durable.
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/platform/storage/PersistentDataPath.h"
#include "kelvutils/Dao/LocalStorageDao.h"
#include "services/CommonPlayerData/CommonGameData.h"

using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

std::shared_ptr<CommonGameData> RecordFor(int n) {
    auto record = std::make_shared<CommonGameData>();
    record->GameData.ValueGameData.UpdateVersionShot = 30;
    record->GameData.ValueGameData.IsTutorialMode = n % 3 == 0;
    auto& refs = record->GameData.ReferenceGameData;
    refs.Coins->SetValue(n);
    refs.IsNextLevelUnlocked->SetValue(n % 2 == 1);
    refs.CurrentLevelIndex->SetValue(n % 9);
    refs.IncomeUpgrade->SetValue((n * 7) % 1000);
    refs.SquadUpgrade->SetValue(n % 13);
    return record;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Saves progress records in a loop until killed"};
    std::string dir;
    int start = 1;
    int count = 1'000'000;
    app.add_option("--dir", dir, "data directory")->required();
    app.add_option("--start", start, "number of the first record");
    app.add_option("--count", count, "records to save before stopping");
    CLI11_PARSE(app, argc, argv);

    KelvUtils::Dao::LocalStorageDao<CommonGameData> dao(engine::PersistentDataPath(dir + "/"), "commonPlayerData");
    const pid_t parent = getppid();
    for (int i = 0; i < count; ++i) {
        dao.Save(RecordFor(start + i));
        if (i == 0) {
            std::printf("ready %d\n", start);
            std::fflush(stdout);
        }
        if (getppid() != parent) return 1; // the test is gone: stop
    }
    return 0;
}
