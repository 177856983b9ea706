#pragma once

namespace engine::di {
class Container;
}

namespace Runtime::Services::CommonPlayerData {

// Binds the progress service and its storage. The container (or an ancestor) must bind the
// application's engine::PersistentDataPath.
class CommonGameDataInstaller {
public:
    CommonGameDataInstaller() = delete;

    // IDao<CommonGameData>: a LocalStorageDao on "commonPlayerData", transient;
    // ICommonGameDataService<CommonGameData>: CommonGameDataService, single.
    static void InstallServices(engine::di::Container& container);

private:
    static void InstallDao(engine::di::Container& container);
};

} // namespace Runtime::Services::CommonPlayerData
