#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "kelvutils/GeoLocation/IGeoLocationService.h"
#include "kelvutils/Time/IDateTimeService.h"
#include "kelvutils/Web/IWebRequester.h"

namespace KelvUtils::PlayerPrefs {
class IPlayerPrefsManager;
}

namespace KelvUtils::GeoLocation::Impl {

struct GeoLocationServiceDesc {
    // Scheme and host of the geo-location service; the service answers at "/json.gp".
    std::string Host = "https://www.geoplugin.net";
};

// Looks the location up from the public IP address and caches it, with the time of the lookup,
// under "GeoLoc" in the preference store for `hoursUpdateInterval` hours. A cached record whose
// time is at most that many hours old (or in the future) is answered without a request; an
// older one is never used as a fallback. A successful answer replaces the cache and is saved;
// a failed one (no answer, an HTTP error, a body that is not a location, an empty answer) is
// logged as "[GeoLocationService] Retrieve location: " and the reason, and leaves the cache.
// A cache entry that does not parse is logged and treated as absent. The collaborators are
// borrowed; destroying the service makes pending answers be ignored.
class GeoLocationService final : public IGeoLocationService {
public:
    static constexpr const char* GEO_LOCATION_KEY = "GeoLoc";

    // Throws std::invalid_argument for a negative interval.
    GeoLocationService(std::int64_t hoursUpdateInterval, PlayerPrefs::IPlayerPrefsManager& playerPrefsManager,
                       Web::IWebRequester<LocationVo>& locationWebRequester,
                       DateTimeService::IDateTimeService& dateTimeService, GeoLocationServiceDesc desc = {});

    void RetrieveLocation(std::function<void(const LocationVo&)> callback) override;
    const std::string& GeoLocUrlApi() const { return _geoLocUrlApi; }

private:
    void RetrieveAndStoreLocation(std::function<void(const LocationVo&)> callback);

    PlayerPrefs::IPlayerPrefsManager& _playerPrefsManager;
    Web::IWebRequester<LocationVo>& _locationWebRequester;
    DateTimeService::IDateTimeService& _dateTimeService;
    std::int64_t _hoursUpdateInterval;
    std::string _geoLocUrlApi;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace KelvUtils::GeoLocation::Impl
