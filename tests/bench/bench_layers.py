#!/usr/bin/env python3
"""Times co2flood on the five-layer three-dimensional case (five_layers.dat
beside this script) at print levels 10 and 0 against cp of the report it
wrote, and prints the median of each, their ratio and the peak resident size
of a co2flood run.

Each run writes a new report file; cp copies that report in the same loop,
so both pay for a process start and the same bytes written. A run is timed
from the start of its process to its end. The peak resident size comes from
GNU time (/usr/bin/time) in runs of their own: a process started straight
from this script would count the script's own memory as well.

Usage: python3 tests/bench/bench_layers.py [BUILD_DIR] [RUNS]
       (default build/release and 15 runs; at least 11)
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GNU_TIME = "/usr/bin/time"


def run(argv, stdin_path, stdout_path):
    """Runs argv with the given standard input and output; returns its wall
    time in seconds."""
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, stdin_path, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, stdout_path, os.O_WRONLY | os.O_TRUNC | os.O_CREAT, 0o644),
    ]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"bench_layers: {' '.join(argv)} ended with status {status}")
    return elapsed


def write_answers(deck, name):
    """Writes the answers to co2flood's prompts (the deck, a new report
    file), names relative to the working directory, so that no answer is
    too long; returns the names of the answers and of the report."""
    report = name + ".out"
    answers = name + ".answers"
    with open(answers, "w") as f:
        f.write(f"{deck}\n{report}\n")
    return answers, report


def bench(exe, cp, deck, level, runs):
    """Times runs + 1 runs of exe on deck (the first not counted), each
    followed by cp of its report; returns the report size and both medians."""
    flood_times, copy_times = [], []
    size = 0
    for i in range(runs + 1):
        answers, report = write_answers(deck, f"iout{level}_{i}")
        elapsed = run([exe], answers, "stdout.txt")
        copied = run([cp, report, report + ".copy"], os.devnull, os.devnull)
        size = os.path.getsize(report)
        if size == 0 or os.path.getsize(report + ".copy") != size:
            sys.exit(f"bench_layers: the report {report} is empty or was not copied")
        if i > 0:
            flood_times.append(elapsed)
            copy_times.append(copied)
    return size, statistics.median(flood_times), statistics.median(copy_times)


def peak_resident(exe, deck, level):
    """The largest peak resident size in MiB of three runs of exe on deck, as
    GNU time gives it; None without /usr/bin/time."""
    if not os.access(GNU_TIME, os.X_OK):
        return None
    peaks = []
    for i in range(3):
        answers, _ = write_answers(deck, f"peak{level}_{i}")
        figure = f"peak{level}_{i}.kib"
        run([GNU_TIME, "-f", "%M", "-o", figure, exe], answers, os.devnull)
        with open(figure) as f:
            peaks.append(int(f.read().split()[-1]))
    return max(peaks) / 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    runs = max(11, int(sys.argv[2])) if len(sys.argv) > 2 else 15
    exe = os.path.abspath(os.path.join(build, "co2flood", "co2flood"))
    if not os.access(exe, os.X_OK):
        sys.exit(f"bench_layers: no co2flood in {build} (build it first: make all)")
    cp = shutil.which("cp")
    with open(os.path.join(HERE, "five_layers.dat")) as f:
        cards = f.read().split("\n")
    top = os.getcwd()
    with tempfile.TemporaryDirectory() as work:
        os.chdir(work)
        for level in (10, 0):
            deck = f"five_layers_iout{level}.dat"
            cards[0] = f"SPEED CASE - 3D FIVE LAYERS, IOUT {level}"
            cards[1] = f"3 {level} 0 0"
            with open(deck, "w") as f:
                f.write("\n".join(cards))
            size, flood, copy = bench(exe, cp, deck, level, runs)
            peak = peak_resident(exe, deck, level)
            peak_text = "no /usr/bin/time" if peak is None else f"{peak:.1f} MiB"
            print(f"five layers, IOUT {level:2d}: co2flood {1000 * flood:6.2f} ms, "
                  f"cp of its {size}-byte report {1000 * copy:5.2f} ms, "
                  f"ratio {flood / copy:4.2f} (medians of {runs} runs); "
                  f"peak resident {peak_text}")
        os.chdir(top)


if __name__ == "__main__":
    main()
