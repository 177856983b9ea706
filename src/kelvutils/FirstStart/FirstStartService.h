#pragma once
#include <optional>
#include <string>

#include "kelvutils/FirstStart/IFirstStartService.h"
#include "kelvutils/Time/IDateTimeService.h"

namespace KelvUtils::PlayerPrefs {
class IPlayerPrefsManager;
}

namespace KelvUtils::FirstStartService::Impl {

// Keeps "Game.FirstStart" (true on the first start, false on every later one) and
// "Game.FirstStartTime" (the UTC time of the first start as "MM/dd/yyyy HH:mm:ss", the
// culture-independent general date and time form) in the preference store, saving after each
// start. The time is read from the store once and kept. The collaborators are borrowed.
class FirstStartService final : public IFirstStartService {
public:
    static constexpr const char* FirstStartKey = "Game.FirstStart";
    static constexpr const char* FirstStartTimeKey = "Game.FirstStartTime";

    FirstStartService(PlayerPrefs::IPlayerPrefsManager& prefsManager, DateTimeService::IDateTimeService& dateTimeService)
        : _prefsManager(prefsManager), _dateTimeService(dateTimeService) {}

    void SaveFirstStart(std::function<void()> firstStartAction) override;
    std::optional<std::chrono::system_clock::time_point> GetFirstStartTimeUtc() override;

    // "MM/dd/yyyy HH:mm:ss" of a UTC time, seconds truncated.
    static std::string FormatInvariant(std::chrono::system_clock::time_point utc);
    // Reads "M/d/yyyy H:mm:ss" (leading zeros optional) as UTC; nothing when it is not a date.
    static std::optional<std::chrono::system_clock::time_point> ParseInvariant(const std::string& text);

private:
    PlayerPrefs::IPlayerPrefsManager& _prefsManager;
    DateTimeService::IDateTimeService& _dateTimeService;
    std::optional<std::chrono::system_clock::time_point> _firstTimeUtc;
};

} // namespace KelvUtils::FirstStartService::Impl
