"""Milliseconds from exec to the first mapped window, and resident memory 1 s later, for rivokal,
tarvelon and a bare Qt 6 window; medians over the runs and the ratios to the bare window, without
and with one label: a program's first window shows text, so the window with a label is its floor.
The programs of other builds (an older commit's, say) are measured in the same rounds, beside them.

usage: measure.py BUILD_DIR RUNS [OTHER_BUILD_DIR...]   (run by tools/startup/measure, inside a
session bus)
"""

import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay

from private_display import resident_mib, start_server

BARE = "bare Qt 6 window"
LABEL = "... with one label"
WINDOWS = {BARE: ["tools/startup/bare_window"], LABEL: ["tools/startup/bare_window", "--label"]}
PROGRAMS = {"rivokal": ["rivokal/rivokal"], "tarvelon": ["tarvelon/tarvelon"]}
SETTLE = 1.0  # seconds after the first window, when resident memory is read
TIMEOUT = 30.0


def first_map(connection, started):
    """Seconds from `started` to the first MapNotify on the root window."""
    deadline = started + TIMEOUT
    while True:
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify:
                return time.monotonic() - started
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise RuntimeError("no window mapped")
        select.select([connection.fileno()], [], [], remaining)


def run_once(connection, environment, command):
    while connection.pending_events():
        connection.next_event()
    started = time.monotonic()
    program = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        seconds = first_map(connection, started)
        time.sleep(SETTLE)
        memory = resident_mib(program.pid)
    finally:
        program.send_signal(signal.SIGTERM)
        program.wait()
    return seconds * 1000, memory


def commands_of(build, others):
    """The label and command line of everything measured: the windows and programs of `build`, then
    the programs of each other build, labelled with its folder."""
    commands = {label: [os.path.join(build, command[0])] + command[1:]
                for label, command in {**WINDOWS, **PROGRAMS}.items()}
    for other in others:
        for label, command in PROGRAMS.items():
            commands[f"{label} ({other})"] = [os.path.join(other, command[0])] + command[1:]
    return commands


def main():
    build, runs, others = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    commands = commands_of(build, others)
    server, name = start_server()
    try:
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        connection = xdisplay.Display(name)
        connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        connection.sync()
        for command in commands.values():  # a warm-up round: libraries and fonts into the page cache
            run_once(connection, environment, command)
        times = {label: [] for label in commands}
        memories = {label: [] for label in commands}
        for _ in range(runs):  # interleaved, so that a slow moment of the machine hits all alike
            for label, command in commands.items():
                milliseconds, memory = run_once(connection, environment, command)
                times[label].append(milliseconds)
                memories[label].append(memory)
    finally:
        server.terminate()
        server.wait()

    time_of = {label: statistics.median(values) for label, values in times.items()}
    memory_of = {label: statistics.median(values) for label, values in memories.items()}
    width = max(len(label) for label in commands)
    print(f"{runs} runs each, medians (ratio to the bare window, to the window with one label);"
          " the middle half of the times, for their spread")
    print(f"{'program':<{width}} {'first window':>27} {'middle half':>14} {'resident 1 s later':>30}")
    for label in commands:
        quartiles = statistics.quantiles(times[label]) if runs > 1 else [times[label][0]] * 3
        print(f"{label:<{width}} {time_of[label]:>9.1f} ms ({time_of[label] / time_of[BARE]:.2f}x,"
              f" {time_of[label] / time_of[LABEL]:.2f}x) {quartiles[0]:>6.1f}-{quartiles[2]:.1f} ms"
              f" {memory_of[label]:>10.1f} MiB"
              f" ({memory_of[label] / memory_of[BARE]:.2f}x, {memory_of[label] / memory_of[LABEL]:.2f}x)")


if __name__ == "__main__":
    main()
