/*
 * Checks that AppVersionService stores the build's version in the preferences and parses it into a
 * Version. Preferences are kept in memory, so the saved text and the number of saves can be read
 * back.
 */
#include <gtest/gtest.h>

#include "engine/platform/system/AppVersion.h"
#include "game/kelvutils/RecordingPrefs.h"
#include "kelvutils/Version/AppVersionService.h"

using KelvUtils::AppVersion::Version;
using KelvUtils::AppVersion::Impl::AppVersionService;

namespace {

TEST(AppVersionServiceTest, InitializeRecordsTheBuildsVersionAndSaves) {
    testsupport::RecordingPrefs prefs;
    AppVersionService service(prefs);

    service.Initialize();

    EXPECT_EQ(prefs.GetValue<std::string>(AppVersionService::AppVersionKey), engine::ApplicationVersion());
    EXPECT_EQ(prefs.Saves, 1);
    EXPECT_EQ(service.GetVersion().ToString(), engine::ApplicationVersion());
}

TEST(AppVersionServiceTest, GetVersionParsesTheVersionText) {
    testsupport::RecordingPrefs prefs;
    // The second argument replaces the build's own version text. A missing patch part counts as 0.
    EXPECT_EQ(AppVersionService(prefs, "2.5").GetVersion(), Version(2, 5, 0));
    EXPECT_THROW(AppVersionService(prefs, "beta").GetVersion(), std::invalid_argument);
}

} // namespace
