#pragma once
#include "kelvutils/Version/Version.h"

namespace KelvUtils::AppVersion {

class IAppVersionService {
public:
    virtual ~IAppVersionService() = default;
    // The application's version, parsed from the build's version text.
    virtual Version GetVersion() = 0;
};

} // namespace KelvUtils::AppVersion
