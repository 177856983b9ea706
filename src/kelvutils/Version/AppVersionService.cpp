/*
 * Stores the version text as given, without parsing it, so a malformed text is still recorded and
 * only GetVersion throws for it.
 */
#include "kelvutils/Version/AppVersionService.h"

#include "engine/platform/system/AppVersion.h"
#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace KelvUtils::AppVersion::Impl {

AppVersionService::AppVersionService(PlayerPrefs::IPlayerPrefsManager& playerPrefs)
    : AppVersionService(playerPrefs, engine::ApplicationVersion()) {}

void AppVersionService::Initialize() {
    _playerPrefs.SetValue<std::string>(AppVersionKey, _versionText);
    _playerPrefs.Save();
}

} // namespace KelvUtils::AppVersion::Impl
