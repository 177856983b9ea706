#pragma once
#include <functional>

#include "kelvutils/GeoLocation/LocationVo.h"

namespace KelvUtils::GeoLocation {

class IGeoLocationService {
public:
    virtual ~IGeoLocationService() = default;
    // Answers the device's location, from the cache while it is fresh, otherwise from the
    // geo-location service. The callback runs on the main thread, at once for a cached location;
    // it does not run when the lookup fails (the failure is logged).
    virtual void RetrieveLocation(std::function<void(const LocationVo&)> callback) = 0;
};

} // namespace KelvUtils::GeoLocation
