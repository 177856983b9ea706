#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class EWebResult {
    Success,         // an answer with a status below 400
    ConnectionError, // no complete answer: refused, reset, TLS failure, bad URL, answer too large
    ProtocolError,   // an answer with an HTTP error status (400 and above)
};

// How a web request ended.
struct WebResult {
    EWebResult Result = EWebResult::ConnectionError;
    long StatusCode = 0; // HTTP status of the last answer; 0 when no answer arrived
    std::string Error{}; // why it failed; empty on success
    std::string Body{};  // the answer's body as received (also for protocol errors)
};

using WebCallback = std::function<void(const WebResult&)>;
using WebRequestId = std::uint64_t;

const char* ToString(EWebResult result);

} // namespace engine
