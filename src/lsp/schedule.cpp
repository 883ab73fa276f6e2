// The timing of checks.
#include "lsp/schedule.h"

#include <algorithm>

namespace {

// The time a check should be given: its estimate and a little more.
double margin(const check_timing& t)
{
    return t.estimate * 1.25 + 0.005;
}

// When the diagnostics of a newer version are due, the first change not
// covered having come at `stale`.
double due(const check_timing& t, double stale)
{
    return std::max(t.last_published, stale) + fresh_ceiling;
}

} // namespace

double quiet_wait(const check_timing& t)
{
    return std::clamp(t.estimate, 0.010, 0.025);
}

double check_start(const check_timing& t)
{
    return std::min(t.last_change + quiet_wait(t), due(t, t.stale_since) - margin(t));
}

bool stop_for_change(const check_timing& t, double started, double stale_before, double now)
{
    // A check far from done, whose text a newer one replaces in time.
    return now - started < t.estimate / 3 &&
           now + quiet_wait(t) + margin(t) <= due(t, stale_before);
}

bool stop_for_request(const check_timing& t, double stale_before, double now)
{
    return now + margin(t) <= due(t, stale_before);
}

void measured(check_timing& t, double seconds)
{
    t.estimate = t.estimate == 0 ? seconds : (t.estimate + seconds) / 2;
}
