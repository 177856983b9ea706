/*
 * Runs the location service against a local HTTP server with a real web client, recording
 * preferences and a fixed clock. RetrieveLocation answers from the cached entry while it is fresh
 * enough; otherwise it sends a request, stamps the answer, stores it and calls back. Nothing
 * arrives until the client is polled, so the tests pump frames after each request. Failures are
 * logged, don't call back and leave the stored entry alone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/web/CurlWebClient.h"
#include "kelvutils/GeoLocation/GeoLocationService.h"
#include "kelvutils/Web/WebRequester.h"
#include "game/kelvutils/FixedClock.h"
#include "game/kelvutils/RecordingPrefs.h"
#include "support/FramePump.h"
#include "support/LocalHttpServer.h"

using KelvUtils::GeoLocation::LocationVo;
using KelvUtils::GeoLocation::Impl::GeoLocationService;
using testsupport::HttpReply;

namespace {

// The coordinates are JSON strings, which is why the latitude is later compared with text.
constexpr const char* Answer =
    R"({"geoplugin_request":"203.0.113.7","geoplugin_status":200,"geoplugin_city":"Porto",)"
    R"("geoplugin_countryCode":"PT","geoplugin_latitude":"41.15","geoplugin_currencyCode":"EUR"})";

class GeoLocationServiceTest : public testing::Test {
protected:
    // The requester refers to the client, so the client is declared first; members are destroyed
    // in reverse order, and the requester goes before it.
    testsupport::LocalHttpServer server;
    engine::CurlWebClient client;
    KelvUtils::Web::WebRequester<LocationVo> requester{client};
    testsupport::RecordingPrefs prefs;
    testsupport::FixedClock clock;

    // Only the host is replaced, so requests go to the local server but keep the service's own
    // path.
    std::unique_ptr<GeoLocationService> MakeService(std::int64_t hours) {
        return std::make_unique<GeoLocationService>(hours, prefs, requester, clock,
                                                    KelvUtils::GeoLocation::Impl::GeoLocationServiceDesc{.Host = server.Host()});
    }
    // Writes an entry in the service's own format, so a test can choose its age without a request.
    void StoreCached(const std::string& city, std::int64_t timestamp) {
        LocationVo cached;
        cached.City = city;
        cached.TimestampSec = timestamp;
        prefs.SetValue<std::string>(GeoLocationService::GEO_LOCATION_KEY, cached.ToJson());
    }
    std::string Stored() { return prefs.GetValue<std::string>(GeoLocationService::GEO_LOCATION_KEY); }
    // Runs frames until the request has been answered (or for a while when none is expected).
    void RunFrames(int frames = 5000) {
        // A request seen by the server shows that the exchange has begun, and an empty pending
        // list shows that the client is done with it. The second alone would also hold before
        // anything was sent.
        testsupport::PumpFrames([&] { client.Poll(); },
                                [&] { return server.RequestCount() > 0 && client.PendingCount() == 0; }, frames);
    }
};

// One cache age against one interval. A negative age means that the entry is stamped later than
// the clock's present time.
struct CacheCase {
    std::int64_t Hours;
    std::int64_t AgeSeconds;
    bool Requests;
};

TEST_F(GeoLocationServiceTest, CachedLocationIsUsedUpToTheIntervalInclusive) {
    server.Route("/json.gp", {.Body = Answer});
    // Two hours are 7200 seconds: an entry of exactly that age is still used and one second more
    // causes a request. An interval of 0 accepts only entries from the same second or from the
    // future.
    const CacheCase cases[] = {
        {2, 7200, false}, {2, 7201, true}, {0, 0, false}, {0, 1, true}, {0, -30, false}, {1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Hours << " h, age " << c.AgeSeconds);
        prefs.DeleteAll();
        StoreCached("Cached", clock.Seconds - c.AgeSeconds);
        auto service = MakeService(c.Hours);
        // The server's count runs on through the loop, so each case compares with the count before
        // its own call.
        const int before = server.RequestCount();
        std::vector<std::string> cities;

        service->RetrieveLocation([&](const LocationVo& vo) { cities.push_back(vo.City.value_or("")); });
        if (!c.Requests) {
            EXPECT_EQ(cities, (std::vector<std::string>{"Cached"})); // at once, no frame needed
        }
        RunFrames(c.Requests ? 5000 : 30);

        EXPECT_EQ(server.RequestCount() - before, c.Requests ? 1 : 0);
        EXPECT_EQ(cities, (std::vector<std::string>{c.Requests ? "Porto" : "Cached"}));
    }
}

TEST_F(GeoLocationServiceTest, SuccessfulAnswerIsStoredWithItsTimeAndSaved) {
    server.Route("/json.gp", {.Body = Answer});
    auto service = MakeService(24);
    std::optional<LocationVo> answered;

    service->RetrieveLocation([&](const LocationVo& vo) { answered = vo; });
    clock.Seconds += 5; // the answer's time is taken when it arrives
    RunFrames();

    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{"/json.gp"}));
    EXPECT_EQ(answered->City, "Porto");
    EXPECT_EQ(answered->Latitude, "41.15");
    EXPECT_EQ(answered->TimestampSec, clock.Seconds);
    // The stored text equals the object passed to the callback, including its time, so the answer
    // is stamped before it is written out.
    EXPECT_EQ(LocationVo::FromJson(Stored()), *answered);
    EXPECT_EQ(prefs.Saves, 1);
}

// Logged is the part of the message expected after the service's fixed prefix.
struct FailureCase {
    const char* Name;
    HttpReply Reply;
    const char* Logged;
};

// The second base adds the parameter to the fixture, so the failure cases share its server, client
// and helpers.
class GeoLocationFailureTest : public GeoLocationServiceTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(GeoLocationFailureTest, FailedLookupIsLoggedAndKeepsTheOldEntry) {
    server.Route("/json.gp", GetParam().Reply);
    // Ten hours against an interval of one forces a request, and the old entry can then be checked
    // for changes.
    StoreCached("Stale", clock.Seconds - 10 * 3600);
    const std::string before = Stored();
    auto service = MakeService(1);
    engine::LogCapture log;
    int calls = 0;

    service->RetrieveLocation([&](const LocationVo&) { ++calls; });
    RunFrames();

    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(std::string("[GeoLocationService] Retrieve location: ") + GetParam().Logged));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(prefs.Saves, 0);
}

// A 204 is a successful status without a body, so it ends in the same message as an empty 200. The
// names become part of the test names, so they are kept to letters.
INSTANTIATE_TEST_SUITE_P(
    Answers, GeoLocationFailureTest,
    testing::Values(
        FailureCase{"ServerError", {.Status = 500, .Reason = "Internal Server Error"}, "HTTP/1.1 500 Internal Server Error"},
        FailureCase{"EmptyBody", {.Body = ""}, "empty answer"},
        FailureCase{"NoContent", {.Status = 204, .Reason = "No Content"}, "empty answer"},
        FailureCase{"MalformedJson", {.Body = "{\"geoplugin_city\":"}, "Cannot parse the answer"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GeoLocationServiceTest, UnreadableCacheEntryIsLoggedAndFetchedAgain) {
    server.Route("/json.gp", {.Body = Answer});
    // Text that can't be parsed counts as no entry: one error is logged and a request follows,
    // even with an interval of 24 hours.
    prefs.SetValue<std::string>(GeoLocationService::GEO_LOCATION_KEY, "not json");
    auto service = MakeService(24);
    engine::LogCapture log;
    std::optional<LocationVo> answered;

    service->RetrieveLocation([&](const LocationVo& vo) { answered = vo; });
    RunFrames();

    EXPECT_EQ(log.ErrorCount(), 1);
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(answered->City, "Porto");
}

TEST_F(GeoLocationServiceTest, SilentServerOrDestroyedServiceNeverCallsBack) {
    server.Route("/json.gp", {.Silent = true});
    int calls = 0;
    auto service = MakeService(24);
    service->RetrieveLocation([&](const LocationVo&) { ++calls; });
    // The stop condition is never true, so all 200 frames run, giving a late callback the chance
    // to show itself.
    testsupport::PumpFrames([&] { client.Poll(); }, [] { return false; }, 200);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(prefs.HasKey(GeoLocationService::GEO_LOCATION_KEY));

    // This server does answer, so a missing callback can only come from the service being gone.
    testsupport::LocalHttpServer other;
    other.Route("/json.gp", {.Body = Answer});
    auto gone = std::make_unique<GeoLocationService>(24, prefs, requester, clock,
                                                     KelvUtils::GeoLocation::Impl::GeoLocationServiceDesc{.Host = other.Host()});
    gone->RetrieveLocation([&](const LocationVo&) { ++calls; });
    // The service is destroyed while its request is under way, and the answer must then reach
    // neither the callback nor the preferences.
    gone.reset();
    // One request stays pending for good, the one to the silent server, so a count of 1 and not 0
    // means that the second has finished.
    testsupport::PumpFrames([&] { client.Poll(); }, [&] { return other.RequestCount() == 1 && client.PendingCount() == 1; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(prefs.HasKey(GeoLocationService::GEO_LOCATION_KEY));
}

TEST_F(GeoLocationServiceTest, NegativeIntervalIsRefused) {
    // The constructor refuses the interval, so the exception comes out of MakeService before any
    // request could be made.
    EXPECT_THROW(MakeService(-1), std::invalid_argument);
}

} // namespace
