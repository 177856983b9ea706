#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/web/IWebClient.h"
#include "kelvutils/Web/IWebRequester.h"
#include "kelvutils/Web/JsonBody.h"

namespace KelvUtils::Web {

// IWebRequester on the engine's web client (borrowed; it must outlive the pending requests).
// A connection failure or an HTTP error status gives a response with Error set and Value at
// its default. A body that does not parse into T is logged as an error and answered with Error
// set ("Cannot parse the answer: " and the parser's reason), so the caller always hears back.
template <class T>
class WebRequester final : public IWebRequester<T> {
public:
    explicit WebRequester(engine::IWebClient& client) : _client(client) {}

    void Get(const std::string& url, std::function<void(const WebResponse<T>&)> callback) override {
        _client.Get(url, [url, callback = std::move(callback)](const engine::WebResult& result) {
            WebResponse<T> response(result.StatusCode);
            if (result.Result != engine::EWebResult::Success) {
                response.Error = FailureText(result);
            } else if (!result.Body.empty()) {
                try {
                    response.Value = JsonBody<T>::Parse(result.Body);
                } catch (const std::exception& e) {
                    response.Error = std::string("Cannot parse the answer: ") + e.what();
                    engine::Log::Error("[WebRequester] " + url + ": " + *response.Error);
                }
            }
            if (callback) callback(response);
        });
    }

    void GetText(const std::string& url, std::function<void(const WebResponse<std::string>&)> callback) override {
        _client.Get(url, [callback = std::move(callback)](const engine::WebResult& result) {
            WebResponse<std::string> response(result.StatusCode);
            if (result.Result != engine::EWebResult::Success)
                response.Error = FailureText(result);
            else
                response.Value = result.Body;
            if (callback) callback(response);
        });
    }

private:
    // A failure always carries a text, so IsSuccess cannot read it as a success.
    static std::string FailureText(const engine::WebResult& result) {
        return result.Error.empty() ? engine::ToString(result.Result) : result.Error;
    }

    engine::IWebClient& _client;
};

} // namespace KelvUtils::Web
