/*
 * Checks a queue that runs one flush at a time. The queue calls the start callback it was given,
 * and Finished has to be called to end that run; a Request in between only marks another run as
 * pending. The tests count the starts to see that waiting requests merge and that a failure does
 * not block the queue.
 */
#include "engine/platform/html5/StorageFlushQueue.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

TEST(StorageFlushQueueTest, RequestsDuringAFlushMakeOneMoreFlushAfterIt) {
    int started = 0;
    StorageFlushQueue queue([&] { ++started; });
    queue.Request();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(queue.Running());
    queue.Request();
    queue.Request();
    EXPECT_EQ(started, 1); // one at a time
    EXPECT_TRUE(queue.Pending());
    queue.Finished(true);
    // Both waiting requests share this second run.
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(queue.Pending());
    queue.Finished(true);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(queue.Running());
    queue.Finished(true); // none runs: ignored
    EXPECT_EQ(started, 2);
}

TEST(StorageFlushQueueTest, AFailedFlushIsLoggedAndTheNextRequestTriesAgain) {
    LogCapture log;
    int started = 0;
    StorageFlushQueue queue([&] { ++started; });
    queue.Request();
    queue.Finished(false, "QuotaExceededError");
    EXPECT_EQ(queue.Failures(), 1);
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(queue.Running());
    queue.Request();
    EXPECT_EQ(started, 2);
}

TEST(StorageFlushQueueTest, AFlushThatEndsAtOnceStillRunsPendingRequestsWithoutRecursing) {
    StorageFlushQueue* self = nullptr;
    int started = 0;
    StorageFlushQueue queue([&] {
        ++started;
        // Runs 1 and 2 ask again and run 3 does not, so started ends at 3.
        if (started < 3) self->Request(); // asked again while running
        self->Finished(true);
    });
    // The callback goes through self, so it must be set before the first Request.
    self = &queue;
    queue.Request();
    EXPECT_EQ(started, 3);
    EXPECT_FALSE(queue.Running());
    EXPECT_FALSE(queue.Pending());
    EXPECT_THROW(StorageFlushQueue({}), std::invalid_argument);
}

} // namespace
} // namespace engine
