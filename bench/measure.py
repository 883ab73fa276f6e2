#!/usr/bin/env python3
"""Runs one translation several times and reports its cost.

    measure.py RUNS DIR PROGRAM MODEL

Runs PROGRAM MODEL in DIR, RUNS times, with its standard output discarded,
and prints one line: the best wall time in seconds, the median wall time,
the largest peak resident set in KB (from the kernel's rusage of the
child) and the exit status of the last run. Ends with status 1 when a run
did not end with status 0.
"""

import os
import statistics
import sys
import time


def run_once(directory, program, model):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        try:
            os.chdir(directory)
            devnull = os.open(os.devnull, os.O_WRONLY)
            os.dup2(devnull, 1)
            os.execv(program, [program, model])
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    runs = int(argv[1])
    times = []
    peak = 0
    code = 0
    for _ in range(runs):
        wall, rss, code = run_once(argv[2], os.path.abspath(argv[3]), argv[4])
        times.append(wall)
        peak = max(peak, rss)
        if code != 0:
            break
    print("%.4f %.4f %d %d" % (min(times), statistics.median(times), peak, code))
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
