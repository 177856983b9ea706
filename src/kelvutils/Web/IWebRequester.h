#pragma once
#include <functional>
#include <string>

#include "kelvutils/Web/WebResponse.h"

namespace KelvUtils::Web {

// Typed HTTP GET. Callbacks run once, on the main thread, when the request completes (from the
// web client's per-frame poll); a request that never completes never calls back.
template <class T>
class IWebRequester {
public:
    virtual ~IWebRequester() = default;
    // The answer parsed as JSON into T; an empty body leaves Value at its default.
    virtual void Get(const std::string& url, std::function<void(const WebResponse<T>&)> callback) = 0;
    // The answer's body as it came.
    virtual void GetText(const std::string& url, std::function<void(const WebResponse<std::string>&)> callback) = 0;
};

} // namespace KelvUtils::Web
