/*
 * Answers a location from the preference store while the stored record is young enough, and
 * otherwise asks the web service. RetrieveLocation judges the record's age by its own TimestampSec
 * and falls through to RetrieveAndStoreLocation when the record is absent, unreadable or too old.
 * The answer handler there stamps the time, stores the JSON, saves and only then calls back.
 */
#include "kelvutils/GeoLocation/GeoLocationService.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace KelvUtils::GeoLocation::Impl {

namespace {
constexpr const char* LogPrefix = "[GeoLocationService] Retrieve location: ";
}

GeoLocationService::GeoLocationService(std::int64_t hoursUpdateInterval,
                                       PlayerPrefs::IPlayerPrefsManager& playerPrefsManager,
                                       Web::IWebRequester<LocationVo>& locationWebRequester,
                                       DateTimeService::IDateTimeService& dateTimeService,
                                       GeoLocationServiceDesc desc)
    : _playerPrefsManager(playerPrefsManager), _locationWebRequester(locationWebRequester),
      _dateTimeService(dateTimeService), _hoursUpdateInterval(hoursUpdateInterval),
      _geoLocUrlApi(desc.Host + "/json.gp") {
    if (hoursUpdateInterval < 0) throw std::invalid_argument("GeoLocationService: negative update interval");
}

void GeoLocationService::RetrieveLocation(std::function<void(const LocationVo&)> callback) {
    const std::int64_t now = _dateTimeService.UtcNow().ToUnixTimeSeconds();
    if (_playerPrefsManager.HasKey(GEO_LOCATION_KEY)) {
        try {
            const LocationVo cached = LocationVo::FromJson(_playerPrefsManager.GetValue<std::string>(GEO_LOCATION_KEY));
            // 128-bit: neither a huge interval nor a strange stored time can overflow.
            const __int128 age = static_cast<__int128>(now) - cached.TimestampSec;
            // The limit is inclusive: with an interval of 24 hours an age of 86400 s is still
            // answered from the cache and 86401 s is not. A time in the future gives a negative
            // age, which passes as well.
            if (age <= static_cast<__int128>(_hoursUpdateInterval) * 3600) {
                if (callback) callback(cached);
                return;
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[GeoLocationService] Ignoring the cached location: ") + e.what());
        }
    }
    RetrieveAndStoreLocation(std::move(callback));
}

void GeoLocationService::RetrieveAndStoreLocation(std::function<void(const LocationVo&)> callback) {
    // The request may outlive this object, so the handler holds only a weak reference to the flag
    // that dies with the service.
    std::weak_ptr<bool> alive = _alive;
    _locationWebRequester.Get(_geoLocUrlApi, [this, alive, callback = std::move(callback)](
                                                 const Web::WebResponse<LocationVo>& response) {
        // Must stay first, since everything after it may use members through `this`.
        if (alive.expired()) return;
        if (!response.IsSuccess()) {
            engine::Log::Error(LogPrefix + response.Error.value_or(""));
            return;
        }
        // Compared before the time is stamped, because a non-zero TimestampSec would make even an
        // empty answer differ from the default.
        if (response.Value == LocationVo{}) {
            // Nothing worth caching for hours: an empty body, 204, or "{}".
            engine::Log::Error(std::string(LogPrefix) + "empty answer");
            return;
        }
        LocationVo location = response.Value;
        // Overwrites whatever the answer held under "ts", so the age is counted by the same clock
        // that RetrieveLocation reads.
        location.TimestampSec = _dateTimeService.UtcNow().ToUnixTimeSeconds();
        _playerPrefsManager.SetValue<std::string>(GEO_LOCATION_KEY, location.ToJson());
        _playerPrefsManager.Save();
        if (callback) callback(location);
    });
}

} // namespace KelvUtils::GeoLocation::Impl
