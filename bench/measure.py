#!/usr/bin/env python3
"""Runs one translation several times and reports its cost.

    measure.py RUNS DIR PROGRAM MODEL

Runs PROGRAM DIR/MODEL, RUNS times, with its standard output discarded,
and prints one line: the best wall time in seconds, the median wall time,
the peak resident set in KB and the exit status of the last run. Ends with
status 1 when a run did not end with status 0.

The peak comes from one more run under /usr/bin/time, a small program, so
that it is the translator's own. Without /usr/bin/time it is the largest
rusage figure of the timed runs, which for small files is no less than the
resident set of this script (a child counts what it had before exec).
"""

import os
import statistics
import sys
import tempfile
import time

TIME = "/usr/bin/time"


def spawn(argv):
    actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def peak_kb(argv):
    """The peak resident set of one run of argv under /usr/bin/time."""
    with tempfile.NamedTemporaryFile("r") as report:
        spawn([TIME, "-f", "%M", "-o", report.name] + argv)
        return int(report.read().split()[-1])


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    runs = int(argv[1])
    command = [os.path.abspath(argv[3]), os.path.join(argv[2], argv[4])]
    times = []
    peak = 0
    code = 0
    for _ in range(runs):
        wall, rss, code = spawn(command)
        times.append(wall)
        peak = max(peak, rss)
        if code != 0:
            break
    if code == 0 and os.access(TIME, os.X_OK):
        peak = peak_kb(command)
    print("%.4f %.4f %d %d" % (min(times), statistics.median(times), peak, code))
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
