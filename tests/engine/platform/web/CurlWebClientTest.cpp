/*
 * Runs the curl web client against a small local HTTP server and checks what reaches the callback:
 * result kind, status, error text and body. A request starts with Get, but its callback runs only
 * from a later Poll, called directly or through a frame handler of the application, so the tests
 * pump frames until the awaited answer is there. Cancelled requests and those pending when the
 * client is destroyed must never call back. The client that fails every request and the query
 * escaping are checked at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/web/CurlWebClient.h"
#include "engine/platform/web/NullWebClient.h"
#include "engine/platform/web/UrlEscape.h"
#include "engine/platform/web/WebPolling.h"
#include "support/FramePump.h"
#include "support/LocalHttpServer.h"

using engine::CurlWebClient;
using engine::EWebResult;
using engine::WebResult;
using testsupport::HttpReply;
using testsupport::LocalHttpServer;
using testsupport::PumpFrames;

namespace {

// The callback fills the local result during Poll, and pumping stops once it holds a value. An
// empty return means that no answer came before PumpFrames gave up, so callers assert that there
// is a value before reading it.
std::optional<WebResult> GetAndWait(engine::IWebClient& client, const std::string& url) {
    std::optional<WebResult> result;
    client.Get(url, [&](const WebResult& r) { result = r; });
    PumpFrames([&] { client.Poll(); }, [&] { return result.has_value(); });
    return result;
}

// One row of the table: Reply is what the server sends, and the fields from Result on are what the
// client must report for it.
struct AnswerCase {
    const char* Name;
    HttpReply Reply;
    EWebResult Result;
    long Status;
    const char* Error;
    const char* Body;
};

class CurlWebClientAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(CurlWebClientAnswerTest, ReportsKindStatusErrorAndBody) {
    const auto& c = GetParam();
    LocalHttpServer server;
    server.Route("/x", c.Reply);
    CurlWebClient client;

    auto result = GetAndWait(client, server.Url("/x"));

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Result, c.Result);
    EXPECT_EQ(result->StatusCode, c.Status);
    EXPECT_EQ(result->Error, c.Error);
    EXPECT_EQ(result->Body, c.Body);
    EXPECT_EQ(client.PendingCount(), 0u);
}

// A status such as 404 or 500 still counts as an answer: the status and body are kept, and the
// error is the reply's status line. Name becomes part of the test's name, so it must be unique and
// hold only characters that googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Answers, CurlWebClientAnswerTest,
    testing::Values(
        AnswerCase{"Json", {.Body = R"({"a":1})"}, EWebResult::Success, 200, "", R"({"a":1})"},
        AnswerCase{"EmptyBody", {.Body = ""}, EWebResult::Success, 200, "", ""},
        AnswerCase{"NoContent", {.Status = 204, .Reason = "No Content"}, EWebResult::Success, 204, "", ""},
        AnswerCase{"ServerError", {.Status = 500, .Reason = "Internal Server Error", .Body = "oops"},
                   EWebResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", "oops"},
        AnswerCase{"NotFound", {.Status = 404, .Reason = "Not Found", .Body = ""},
                   EWebResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CurlWebClientTest, RefusedConnectionIsAConnectionErrorWithoutStatus) {
    std::string url;
    {
        LocalHttpServer server;
        url = server.Url("/gone");
    } // nothing listens on the port any more
    CurlWebClient client;

    auto result = GetAndWait(client, url);

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Result, EWebResult::ConnectionError);
    // No HTTP reply arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(result->StatusCode, 0);
    // Leaving out the first letter matches both "Connection" and "connect".
    EXPECT_NE(result->Error.find("onnect"), std::string::npos) << result->Error;
}

TEST(CurlWebClientTest, SilentServerNeverCallsBackWhileTheLoopRunsAndOtherRequestsComplete) {
    LocalHttpServer server;
    server.Route("/silent", {.Silent = true});
    server.Route("/ok", {.Body = "fine"});
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    CurlWebClient client;
    // From here on the client is polled by the application's frames; the test never calls Poll
    // itself.
    const int polling = engine::RegisterWebPolling(app, client);
    int silentCalls = 0;
    std::optional<WebResult> other;

    const auto silentId = client.Get(server.Url("/silent"), [&](const WebResult&) { ++silentCalls; });
    client.Get(server.Url("/ok"), [&](const WebResult& r) { other = r; });
    ASSERT_TRUE(PumpFrames([&] { app.RunFrame(); }, [&] { return other.has_value(); }));
    EXPECT_EQ(other->Body, "fine");

    const auto framesBefore = app.GetTime().FrameCount();
    // The condition is never true, so the pump goes through all 300 frames. The frame count must
    // grow by the same 300, which shows that the waiting request does not stop the loop.
    PumpFrames([&] { app.RunFrame(); }, [] { return false; }, 300);
    EXPECT_EQ(app.GetTime().FrameCount() - framesBefore, 300);
    // One request for each route: the silent one is not sent again while it waits.
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_EQ(silentCalls, 0);
    EXPECT_EQ(client.PendingCount(), 1u);

    client.Cancel(silentId);
    EXPECT_EQ(client.PendingCount(), 0u);
    // One more frame gives a cancelled callback the chance to run wrongly before the count is
    // checked again.
    app.RunFrame();
    EXPECT_EQ(silentCalls, 0);
    // The client is declared after the application and so destroyed before it; the handler that
    // polls the client is removed while both still exist.
    app.RemoveFrameHandler(polling);
}

TEST(CurlWebClientTest, DestroyingTheClientDropsPendingRequestsWithoutCallingBack) {
    LocalHttpServer server;
    server.Route("/silent", {.Silent = true});
    int calls = 0;
    {
        CurlWebClient client;
        client.Get(server.Url("/silent"), [&](const WebResult&) { ++calls; });
        // Waits until the server has seen the request, so that the client is destroyed with a
        // transfer under way and not before it has begun.
        PumpFrames([&] { client.Poll(); }, [&] { return server.RequestCount() == 1; });
        ASSERT_EQ(server.RequestCount(), 1);
    }
    EXPECT_EQ(calls, 0);
}

TEST(CurlWebClientTest, CallbackNeverRunsInsideGetAndMayStartTheNextRequest) {
    LocalHttpServer server;
    server.Route("/first", {.Body = "1"});
    server.Route("/second", {.Body = "2"});
    CurlWebClient client;
    std::vector<std::string> bodies;

    // The inner Get is called while Poll is delivering the first answer, so Poll must cope with a
    // new request being added during a callback. The second request starts only there, which fixes
    // the order of the bodies as 1, then 2.
    client.Get(server.Url("/first"), [&](const WebResult& r) {
        bodies.push_back(r.Body);
        client.Get(server.Url("/second"), [&](const WebResult& r2) { bodies.push_back(r2.Body); });
    });
    EXPECT_TRUE(bodies.empty());
    // A failing URL also reports from Poll, never from inside Get.
    std::optional<WebResult> bad;
    client.Get("", [&](const WebResult& r) { bad = r; });
    EXPECT_FALSE(bad.has_value());

    PumpFrames([&] { client.Poll(); }, [&] { return bodies.size() == 2 && bad; });
    EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2"}));
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->Result, EWebResult::ConnectionError);
}

// The empty URL needs no server. Cancel comes between the failure and the Poll that would report
// it, so a request that has finished but is not yet delivered must still be found by its id and
// dropped.
TEST(CurlWebClientTest, CancelAfterCompletionBeforeDeliveryDropsTheCallback) {
    CurlWebClient client;
    int calls = 0;
    const auto id = client.Get("", [&](const WebResult&) { ++calls; }); // fails at once, delivered later
    client.Cancel(id);
    client.Poll();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(CurlWebClientTest, OnlyHttpAndHttpsAreFollowed) {
    LocalHttpServer server;
    server.Route("/to-file", {.Status = 302, .Reason = "Found", .Headers = {{"Location", "file:///etc/passwd"}}});
    // This redirect stays on HTTP and must be followed. It shows that redirects work in general,
    // so the failure of /to-file comes from where that one leads.
    server.Route("/to-ok", {.Status = 302, .Reason = "Found", .Headers = {{"Location", "/ok"}}});
    server.Route("/ok", {.Body = "landed"});
    CurlWebClient client;

    auto direct = GetAndWait(client, "file:///etc/passwd");
    auto redirected = GetAndWait(client, server.Url("/to-file"));
    auto followed = GetAndWait(client, server.Url("/to-ok"));

    ASSERT_TRUE(direct && redirected && followed);
    EXPECT_EQ(direct->Result, EWebResult::ConnectionError);
    EXPECT_TRUE(direct->Body.empty());
    EXPECT_EQ(redirected->Result, EWebResult::ConnectionError);
    EXPECT_TRUE(redirected->Body.empty());
    EXPECT_EQ(followed->Result, EWebResult::Success);
    EXPECT_EQ(followed->Body, "landed");
}

TEST(CurlWebClientTest, AnswerLargerThanTheLimitFails) {
    LocalHttpServer server;
    server.Route("/big", {.Body = std::string(5000, 'x')});
    // The body has 5000 bytes against a limit of 1000. The request fails as a whole: the callback
    // gets the error and an empty body, not the first 1000 bytes.
    CurlWebClient client({.MaxBodyBytes = 1000});

    auto result = GetAndWait(client, server.Url("/big"));

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Result, EWebResult::ConnectionError);
    EXPECT_EQ(result->Error, "The answer is larger than 1000 bytes");
    EXPECT_TRUE(result->Body.empty());
}

TEST(NullWebClientTest, EveryRequestFailsAtTheNextPoll) {
    engine::NullWebClient client;
    std::optional<WebResult> result;
    client.Get("https://example.invalid/", [&](const WebResult& r) { result = r; });
    // The null client keeps the same rule as the curl client, no callback from inside Get, so
    // calling code can treat both alike.
    EXPECT_FALSE(result.has_value());
    client.Poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Result, EWebResult::ConnectionError);
    EXPECT_EQ(result->Error, engine::NullWebClient::ErrorText);
}

TEST(EscapeUrlTest, EscapesForAQueryValue) {
    // A space becomes a plus, so a real plus has to become %2B to stay distinct. Other characters
    // outside the kept set are escaped byte by byte with capital hex digits, so the two-byte
    // letter in the last row gives two escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AZaz09-_.*", "AZaz09-_.*"},
        {"a b", "a+b"},
        {"me@x.org", "me%40x.org"},
        {"a+b&c=d?e/f#g%", "a%2Bb%26c%3Dd%3Fe%2Ff%23g%25"},
        {"\xC3\xA9\n", "%C3%A9%0A"}, // UTF-8 bytes, newline
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::EscapeUrl(in), out) << in;
}

} // namespace
