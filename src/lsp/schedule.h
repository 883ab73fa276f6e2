// When the check of a changed document begins, and when a running check is
// stopped for a newer text: a short wait after a change for more changes,
// longer for a document whose checks take long, but never so long that a
// burst of changes goes more than `fresh_ceiling` without the diagnostics
// of a newer version; a check close to done is let finish.
#pragma once

// At most this long between two publications of diagnostics, each of a
// newer version, while changes come (a little under what a typist notices).
constexpr double fresh_ceiling = 0.25;

// What the timing of a document's checks is decided by; times in seconds of
// clock_now(), negative where there is none.
struct check_timing {
    double estimate = 0;        // how long its checks take, measured; 0 until one is
    double last_change = -1;    // the newest change
    double stale_since = -1;    // the first change that no check begun since covers
    double last_published = -1; // the newest diagnostics published
};

// The wait after a change for the next one.
double quiet_wait(const check_timing& t);
// When the check of the newest text should begin.
double check_start(const check_timing& t);
// Whether a check that began at `started`, when the first change it covers
// was at `stale_before`, is stopped at `now` for a newer text.
bool stop_for_change(const check_timing& t, double started, double stale_before, double now);
// Whether such a check is stopped at `now` for the newer text that a
// request waits for: whenever the newer text's check still comes in time.
bool stop_for_request(const check_timing& t, double stale_before, double now);
// Takes the time a check took into the estimate.
void measured(check_timing& t, double seconds);
