#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace KelvUtils::Web {

// The outcome of one request: the HTTP status (0 when no answer arrived), the parsed answer
// (the type's default when there is none) and, for a failed request, why.
template <class T>
struct WebResponse {
    explicit WebResponse(std::int64_t responseCode) : ResponseCode(responseCode) {}

    std::int64_t ResponseCode;
    T Value{};
    std::optional<std::string> Error;

    bool IsSuccess() const { return !Error || Error->empty(); }
};

} // namespace KelvUtils::Web
