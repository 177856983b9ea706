#pragma once
#include <string>

#include "kelvutils/Version/IAppVersionService.h"

namespace KelvUtils::PlayerPrefs {
class IPlayerPrefsManager;
}

namespace KelvUtils::AppVersion::Impl {

// The application's version. Initialize (when its context starts) records the version text
// under "AppVersion" in the preference store and saves. The store is borrowed.
class AppVersionService final : public IAppVersionService {
public:
    static constexpr const char* AppVersionKey = "AppVersion";

    // `versionText` defaults to the build's version.
    explicit AppVersionService(PlayerPrefs::IPlayerPrefsManager& playerPrefs);
    AppVersionService(PlayerPrefs::IPlayerPrefsManager& playerPrefs, std::string versionText)
        : _playerPrefs(playerPrefs), _versionText(std::move(versionText)) {}

    void Initialize();
    // Throws std::invalid_argument when the version text is not a version.
    Version GetVersion() override { return Version::FromString(_versionText); }

private:
    PlayerPrefs::IPlayerPrefsManager& _playerPrefs;
    std::string _versionText;
};

} // namespace KelvUtils::AppVersion::Impl
