#pragma once

namespace engine::di {
class Container;
}

namespace Runtime::Services::CommonPlayerData {

// Binds the progress service and its storage. The container (or an ancestor) must bind the
// application's engine::PersistentDataPath. It lives with the composition root because the
// service is bound through the substitution registry (Context::ResourceSubstitute).
class CommonGameDataInstaller {
public:
    CommonGameDataInstaller() = delete;

    // IDao<CommonGameData>: a LocalStorageDao on "commonPlayerData", transient;
    // ICommonGameDataService<CommonGameData>: the substitute type registered for it in
    // ResourceSubstitute, else CommonGameDataService; single.
    static void InstallServices(engine::di::Container& container);

private:
    static void InstallDao(engine::di::Container& container);
};

} // namespace Runtime::Services::CommonPlayerData
