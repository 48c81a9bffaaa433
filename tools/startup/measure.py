"""Milliseconds from exec to the first mapped window, and resident memory 1 s later, for rivokal,
tarvelon and a bare Qt 6 window; medians over the runs and the ratios to the bare window.

usage: measure.py BUILD_DIR RUNS   (run by tools/startup/measure, inside a session bus)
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
PROGRAMS = {
    BARE: ["tools/startup/bare_window"],
    "... with one label": ["tools/startup/bare_window", "--label"],
    "rivokal": ["rivokal/rivokal"],
    "tarvelon": ["tarvelon/tarvelon"],
}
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


def main():
    build, runs = sys.argv[1], int(sys.argv[2])
    server, name = start_server()
    try:
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        connection = xdisplay.Display(name)
        connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        connection.sync()
        commands = {label: [os.path.join(build, command[0])] + command[1:] for label, command in PROGRAMS.items()}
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

    base_time = statistics.median(times[BARE])
    base_memory = statistics.median(memories[BARE])
    print(f"{runs} runs each, medians (ratio to the bare window)")
    print(f"{'program':<20} {'first window':>18} {'resident 1 s later':>24}")
    for label in commands:
        milliseconds = statistics.median(times[label])
        memory = statistics.median(memories[label])
        print(f"{label:<20} {milliseconds:>9.1f} ms ({milliseconds / base_time:.2f}x)"
              f" {memory:>12.1f} MiB ({memory / base_memory:.2f}x)")


if __name__ == "__main__":
    main()
