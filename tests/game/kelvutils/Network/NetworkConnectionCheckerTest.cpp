/*
 * Checks how NetworkConnectionChecker turns the answer of an echo URL into a success or a fail
 * action. Requests go through a real CurlWebClient to a local server, and nothing is reported
 * until the test polls the client. The cases show that the status code alone decides: an empty 200
 * is online, while 204 and 304 are offline.
 */
#include <gtest/gtest.h>

#include "engine/platform/web/CurlWebClient.h"
#include "kelvutils/Network/NetworkConnectionChecker.h"
#include "support/FramePump.h"
#include "support/LocalHttpServer.h"

using KelvUtils::Network::NetworkConnectionChecker;
using testsupport::HttpReply;
using testsupport::LocalHttpServer;

namespace {

struct CheckCase {
    const char* Name;
    HttpReply Reply;
    bool Online;
};

class NetworkConnectionCheckerTest : public testing::TestWithParam<CheckCase> {};

TEST_P(NetworkConnectionCheckerTest, OnlyA200CountsAsOnline) {
    LocalHttpServer server;
    server.Route("/ip", GetParam().Reply);
    engine::CurlWebClient client;
    NetworkConnectionChecker checker(client, {.EchoUrl = server.Url("/ip")});
    int success = 0, fail = 0;

    checker.Check([&] { ++success; }, [&] { ++fail; });
    testsupport::PumpFrames([&] { client.Poll(); }, [&] { return success + fail > 0; });
    // One more poll after the first action, so that a second report for the same check would show
    // in the counters.
    client.Poll();

    EXPECT_EQ(success, GetParam().Online ? 1 : 0);
    EXPECT_EQ(fail, GetParam().Online ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NetworkConnectionCheckerTest,
    testing::Values(CheckCase{"Ok", {.Body = "203.0.113.7"}, true},
                    CheckCase{"OkEmptyBody", {.Body = ""}, true},
                    CheckCase{"NoContent", {.Status = 204, .Reason = "No Content"}, false},
                    CheckCase{"Redirected", {.Status = 304, .Reason = "Not Modified"}, false},
                    CheckCase{"ServerError", {.Status = 500, .Reason = "Internal Server Error"}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NetworkConnectionCheckerFailureTest, NoServerCountsAsOfflineAndEmptyActionsAreSkipped) {
    std::string url;
    {
        // The server lives only long enough to yield a URL. After this block nothing answers at
        // that address, so the connection fails.
        LocalHttpServer server;
        url = server.Url("/ip");
    }
    engine::CurlWebClient client;
    NetworkConnectionChecker checker(client, {.EchoUrl = url});
    int fail = 0;

    checker.Check(nullptr, [&] { ++fail; });
    checker.Check(nullptr, nullptr);
    // The second check has no action to count, so the loop waits for the client to run out of
    // pending requests instead.
    testsupport::PumpFrames([&] { client.Poll(); }, [&] { return client.PendingCount() == 0; });

    EXPECT_EQ(fail, 1);
}

} // namespace
