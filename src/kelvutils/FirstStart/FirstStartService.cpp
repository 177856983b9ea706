/*
 * Tells the first application start from later ones and remembers when it happened, with the
 * preference store as the only lasting record. SaveFirstStart decides by whether the flag key
 * exists, not by its value, and on a first start also writes the clock's UTC time as text.
 * GetFirstStartTimeUtc turns that text back into a time point and keeps it in _firstTimeUtc.
 * FormatInvariant and ParseInvariant must agree on the layout, because one reads what the other
 * stored.
 */
#include "kelvutils/FirstStart/FirstStartService.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace KelvUtils::FirstStartService::Impl {

using namespace std::chrono;

void FirstStartService::SaveFirstStart(std::function<void()> firstStartAction) {
    if (_prefsManager.HasKey(FirstStartKey)) {
        _prefsManager.SetValue<bool>(FirstStartKey, false);
    } else {
        _prefsManager.SetValue<bool>(FirstStartKey, true);
        if (firstStartAction) firstStartAction();
        // Written after the action, so an action that throws leaves no time recorded and skips the
        // Save below.
        _prefsManager.SetValue<std::string>(FirstStartTimeKey, FormatInvariant(_dateTimeService.UtcNow().UtcDateTime));
    }
    _prefsManager.Save();
}

std::optional<system_clock::time_point> FirstStartService::GetFirstStartTimeUtc() {
    // Asked before the kept value, so once the key is gone the answer is empty even if a time was
    // read earlier.
    if (!_prefsManager.HasKey(FirstStartTimeKey)) return std::nullopt;
    if (_firstTimeUtc) return _firstTimeUtc;
    const auto text = _prefsManager.GetValue<std::string>(FirstStartTimeKey);
    // A failed parse leaves the member empty, so the next call reads and logs again.
    _firstTimeUtc = ParseInvariant(text);
    if (!_firstTimeUtc) engine::Log::Error("[FirstStartService] Cannot read the first start time: " + text);
    return _firstTimeUtc;
}

std::string FirstStartService::FormatInvariant(system_clock::time_point utc) {
    const auto seconds = floor<std::chrono::seconds>(utc);
    // The remainder after whole days is the time of day: 90000 s is day 1 plus 3600 s, giving
    // "01/02/1970 01:00:00".
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<system_clock::time_point> FirstStartService::ParseInvariant(const std::string& text) {
    int month = 0, dayOfMonth = 0, yearNumber = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n is not counted in the result, hence 6; comparing it with the length rejects trailing
    // characters, as in "1/2/2024 3:04:05x".
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &dayOfMonth, &yearNumber, &hour, &minute,
                    &second, &used) != 6 ||
        static_cast<size_t>(used) != text.size())
        return std::nullopt;
    const year_month_day date{year{yearNumber}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(dayOfMonth)}};
    if (month < 1 || dayOfMonth < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

} // namespace KelvUtils::FirstStartService::Impl
