#!/usr/bin/env python3
"""Runs one translation several times and reports its cost.

    measure.py RUNS DIR PROGRAM MODEL

Runs PROGRAM DIR/MODEL, RUNS times, with its standard output discarded,
and prints one line: the best wall time in seconds, the median wall time,
the peak resident set in KB, the exit status of the last run, and how the
peak's run was placed ("fixed", or "random" where the system refused).
Ends with status 1 when a run did not end with status 0.

The peak comes from one more run under /usr/bin/time, a small program, so
that it is the translator's own. Without /usr/bin/time it is the largest
rusage figure of the timed runs, which for small files is no less than the
resident set of this script (a child counts what it had before exec).

Most of a small run's peak is the pages of the program and of its
libraries that it touches, which the kernel maps in blocks of 64 KB at
their addresses: with the addresses drawn at random, one run's peak spreads
by some 150 KB. So the peak's run has its addresses fixed (setarch -R) and
stays on one processor, since the kernel counts a process's pages on each
processor it runs on and adds them to the figure it reports only in
batches (of 32 pages on a machine of up to 16 processors): a run that
moves reports another figure. The figure is then the same from run to run,
though up to a batch per count (file pages, others) below the pages
mapped. Where setarch or the processor's choice is refused, the run goes
as before and the line says "random".
"""

import os
import platform
import shutil
import statistics
import subprocess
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


def fixed_addresses():
    """The command that runs a program with its addresses fixed, or None."""
    path = shutil.which("setarch")
    if path is None:
        return None
    setarch = [path, platform.machine(), "-R"]
    if subprocess.run(setarch + ["true"], stderr=subprocess.DEVNULL).returncode != 0:
        return None
    return setarch


def peak_kb(argv):
    """The peak resident set of one run of argv under /usr/bin/time, with
    its addresses fixed and on one processor where the system allows, and
    whether it did."""
    setarch = fixed_addresses()
    processors = os.sched_getaffinity(0)
    try:
        os.sched_setaffinity(0, {min(processors)})
        pinned = True
    except OSError:
        pinned = False
    try:
        with tempfile.NamedTemporaryFile("r") as report:
            spawn((setarch or []) + [TIME, "-f", "%M", "-o", report.name] + argv)
            peak = int(report.read().split()[-1])
    finally:
        if pinned:
            os.sched_setaffinity(0, processors)
    return peak, "fixed" if setarch and pinned else "random"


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
    placed = "random"
    if code == 0 and os.access(TIME, os.X_OK):
        peak, placed = peak_kb(command)
    print("%.4f %.4f %d %d %s" % (min(times), statistics.median(times), peak, code, placed))
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
