// The timing of checks: the wait after a change, the ceiling of a burst,
// and when a running check is stopped.
#include <gtest/gtest.h>

#include "lsp/schedule.h"

namespace {

check_timing timing(double estimate, double last_change, double stale_since, double last_published = -1)
{
    check_timing t;
    t.estimate = estimate;
    t.last_change = last_change;
    t.stale_since = stale_since;
    t.last_published = last_published;
    return t;
}

TEST(Schedule, AShortWaitThatFollowsTheCheck)
{
    struct {
        double estimate, wait;
    } cases[] = {{0, 0.010}, {0.002, 0.010}, {0.018, 0.018}, {0.2, 0.025}, {30, 0.025}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(quiet_wait(timing(c.estimate, 0, 0)), c.wait) << c.estimate;
}

TEST(Schedule, ABurstGetsFreshFindingsInTime)
{
    // After a pause: a short wait. In a burst begun at 0: started so that
    // it ends within the ceiling of the first change it covers, or of the
    // last publication.
    EXPECT_DOUBLE_EQ(check_start(timing(0.004, 1.0, 1.0)), 1.010);
    EXPECT_DOUBLE_EQ(check_start(timing(0.040, 1.0, 0.0)), fresh_ceiling - 0.040 * 1.25 - 0.005);
    EXPECT_DOUBLE_EQ(check_start(timing(0.040, 1.0, 0.0, 0.5)), 0.5 + fresh_ceiling - 0.040 * 1.25 - 0.005);
    // A check that takes longer than the ceiling begins at once.
    EXPECT_LT(check_start(timing(0.4, 1.0, 0.9)), 1.0);
}

TEST(Schedule, ARunningCheckIsLetFinishWhenCloseToDone)
{
    struct {
        double estimate, started, stale_before, now;
        bool stopped;
    } cases[] = {
        {0.060, 1.0, 1.0, 1.010, true},   // just begun, a new one in time
        {0.060, 1.0, 1.0, 1.030, false},  // half done
        {0.300, 1.0, 1.0, 1.050, false},  // a new one would come too late
        {0, 1.0, 1.0, 1.001, false},      // how long it takes is not known
    };
    for (const auto& c : cases)
        EXPECT_EQ(stop_for_change(timing(c.estimate, c.now, c.now), c.started, c.stale_before, c.now),
                  c.stopped)
            << c.estimate << " " << c.now;
    // For a request that waits for a newer text, only the ceiling counts.
    EXPECT_TRUE(stop_for_request(timing(0.060, 1.0, 1.0), 1.0, 1.030));
    EXPECT_FALSE(stop_for_request(timing(0.300, 1.0, 1.0), 1.0, 1.050));
}

TEST(Schedule, TheEstimateFollowsTheMeasures)
{
    check_timing t;
    measured(t, 0.040);
    EXPECT_DOUBLE_EQ(t.estimate, 0.040);
    measured(t, 0.020);
    EXPECT_DOUBLE_EQ(t.estimate, 0.030);
}

} // namespace
