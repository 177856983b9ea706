/*
 * Checks how WebRequester turns an HTTP exchange into one WebResponse with a code, an error and a
 * value. Get parses the body as JSON into the value type, while GetText hands it over as it is.
 * The requests go through CurlWebClient to a local server, and the callbacks arrive only while the
 * test polls the client. A failed request leaves the value at its default.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/web/CurlWebClient.h"
#include "kelvutils/GeoLocation/LocationVo.h"
#include "kelvutils/Web/WebRequester.h"
#include "support/FramePump.h"
#include "support/LocalHttpServer.h"

using KelvUtils::GeoLocation::LocationVo;
using KelvUtils::Web::WebRequester;
using KelvUtils::Web::WebResponse;
using testsupport::HttpReply;
using testsupport::LocalHttpServer;
using testsupport::PumpFrames;

namespace {

// One server reply and the response expected from it. Without a City, the value must equal a
// default LocationVo.
struct TypedCase {
    const char* Name;
    HttpReply Reply;
    std::int64_t Code;
    bool Success;
    const char* ErrorStart; // the start of the error text when it fails
    const char* City;       // the parsed city, if any
    int LoggedErrors;
};

class WebRequesterTypedTest : public testing::TestWithParam<TypedCase> {};

TEST_P(WebRequesterTypedTest, AnswersOneResponse) {
    const auto& c = GetParam();
    LocalHttpServer server;
    server.Route("/json.gp", c.Reply);
    engine::CurlWebClient client;
    WebRequester<LocationVo> requester(client);
    engine::LogCapture log;
    int calls = 0;
    std::optional<WebResponse<LocationVo>> response;

    requester.Get(server.Url("/json.gp"), [&](const WebResponse<LocationVo>& r) { ++calls; response = r; });
    PumpFrames([&] { client.Poll(); }, [&] { return calls > 0; });
    // Keeps polling after the first callback, so that a second one would raise the count above 1.
    for (int i = 0; i < 5; ++i) client.Poll();

    // Stops the test here if no response came, since the lines below dereference it.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(response->ResponseCode, c.Code);
    EXPECT_EQ(response->IsSuccess(), c.Success);
    if (c.Success) {
        EXPECT_FALSE(response->Error.has_value());
    } else {
        ASSERT_TRUE(response->Error.has_value());
        EXPECT_EQ(response->Error->rfind(c.ErrorStart, 0), 0u) << *response->Error;
    }
    if (c.City)
        EXPECT_EQ(response->Value.City, c.City);
    else
        EXPECT_EQ(response->Value, LocationVo{});
    // Only an answer that cannot be parsed is logged as an error. A 500 is reported to the caller
    // and not logged.
    EXPECT_EQ(log.ErrorCount(), c.LoggedErrors);
}

// An empty body counts as success with a default value. ServerError carries valid JSON with a
// city, yet the value stays default because a failed status is not parsed. The two unreadable
// bodies keep code 200 but are failures, so the code alone does not tell success.
INSTANTIATE_TEST_SUITE_P(
    Answers, WebRequesterTypedTest,
    testing::Values(
        TypedCase{"Json", {.Body = R"({"geoplugin_city":"Oslo","geoplugin_status":200})"}, 200, true, "", "Oslo", 0},
        TypedCase{"EmptyBody", {.Body = ""}, 200, true, "", nullptr, 0},
        TypedCase{"NoContent", {.Status = 204, .Reason = "No Content"}, 204, true, "", nullptr, 0},
        TypedCase{"ServerError", {.Status = 500, .Reason = "Internal Server Error", .Body = R"({"geoplugin_city":"X"})"},
                  500, false, "HTTP/1.1 500 Internal Server Error", nullptr, 0},
        TypedCase{"MalformedJson", {.Body = R"({"geoplugin_city":)"}, 200, false, "Cannot parse the answer", nullptr, 1},
        TypedCase{"WrongShape", {.Body = "[1,2,3]"}, 200, false, "Cannot parse the answer", nullptr, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WebRequesterTest, TextAnswerIsTheBodyUnchanged) {
    LocalHttpServer server;
    // Leading spaces and broken JSON show that the text is neither trimmed nor parsed.
    server.Route("/ok", {.Body = "  not json {", .ContentType = "text/plain"});
    server.Route("/fail", {.Status = 503, .Reason = "Service Unavailable", .Body = "busy"});
    engine::CurlWebClient client;
    WebRequester<LocationVo> requester(client);
    std::optional<WebResponse<std::string>> ok, fail;

    requester.GetText(server.Url("/ok"), [&](const auto& r) { ok = r; });
    requester.GetText(server.Url("/fail"), [&](const auto& r) { fail = r; });
    // Both requests are under way together and may finish in either order, so the loop waits for
    // both.
    PumpFrames([&] { client.Poll(); }, [&] { return ok && fail; });

    ASSERT_TRUE(ok && fail);
    EXPECT_TRUE(ok->IsSuccess());
    EXPECT_EQ(ok->Value, "  not json {");
    EXPECT_FALSE(fail->IsSuccess());
    EXPECT_EQ(fail->ResponseCode, 503);
    // The body "busy" of the failed answer is not passed on as the value.
    EXPECT_EQ(fail->Value, "");
}

TEST(WebRequesterTest, RefusedConnectionAnswersAnErrorWithCodeZero) {
    std::string url;
    {
        // Gives a URL whose server is gone once the block ends.
        LocalHttpServer server;
        url = server.Url("/json.gp");
    }
    engine::CurlWebClient client;
    WebRequester<LocationVo> requester(client);
    std::optional<WebResponse<LocationVo>> response;

    requester.Get(url, [&](const auto& r) { response = r; });
    PumpFrames([&] { client.Poll(); }, [&] { return response.has_value(); });

    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->IsSuccess());
    // No HTTP status was received, so the code stays 0.
    EXPECT_EQ(response->ResponseCode, 0);
}

TEST(WebRequesterTest, ServerThatNeverAnswersNeverCallsBackWhileFramesRun) {
    LocalHttpServer server;
    server.Route("/json.gp", {.Silent = true});
    engine::CurlWebClient client;
    WebRequester<LocationVo> requester(client);
    int calls = 0;

    requester.Get(server.Url("/json.gp"), [&](const auto&) { ++calls; });
    requester.GetText(server.Url("/json.gp"), [&](const auto&) { ++calls; });
    int frames = 0;
    // The stop condition is never true, so the loop uses its full limit of 300 frames.
    PumpFrames([&] { client.Poll(); ++frames; }, [] { return false; }, 300);

    EXPECT_EQ(frames, 300);
    // Both requests did reach the server, so the missing callbacks come from its silence and not
    // from unsent requests.
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_EQ(calls, 0);
}

} // namespace
