"""End-to-end tests of the built programs on a real X server, through the accessibility bus.

usage: e2e/run --rivokal PATH --tarvelon PATH [--only TEXT | --installed]
Each test starts its program afresh; the closing line is 'N passed, N failed'.
"""

import argparse
import importlib
import pathlib
import signal
import sys
import time
import traceback

from common import tests
from desktop import Session
from support import Failed

SCREEN_READER = "screen_reader_tests"

# Each test module, a file here named *_tests.py, adds its tests to the list as it is imported. The
# screen reader's come last: Orca, started once for the suite, is asked about every key of every
# program from then on, which would slow the tests after it.
MODULES = pathlib.Path(__file__).parent.glob("*_tests.py")
for module in sorted(MODULES, key=lambda path: (path.stem == SCREEN_READER, path.stem)):
    importlib.import_module(module.stem)

# What an installed package adds to the build the whole suite ran on: the programs find their help,
# print, carry their icon and class, and calculate, from where the package puts them.
INSTALLED = (
    "rivokal_help_lists_the_selected_function",
    "only_rivokal_has_print_support_and_a_print_to_a_file_writes_the_pages",
    "rivokal's windows and boxes carry its icon and class",
    "tarvelon's windows and boxes carry its icon and class",
    "rivokal ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ",
    "tarvelon Euresi tokou gia ena poso",
)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rivokal", required=True)
    parser.add_argument("--tarvelon", required=True)
    chosen = parser.add_mutually_exclusive_group()
    chosen.add_argument("--only", default="", help="run only the tests whose name holds this text")
    chosen.add_argument("--installed", action="store_true", help="run only the checks of an installed package")
    paths = parser.parse_args()
    if paths.installed:
        unknown = set(INSTALLED) - {test.__name__ for test in tests}
        if unknown:
            parser.error(f"no tests named {sorted(unknown)}")
        chosen_tests = [test for test in tests if test.__name__ in INSTALLED]
    else:
        chosen_tests = [test for test in tests if paths.only in test.__name__]
    # A CI time-out or Ctrl-C still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    passed = failed = 0
    session = Session()
    try:
        for run in chosen_tests:
            started = time.monotonic()
            try:
                run(paths, session)
                # A sanitizer report or a crash after the last check still fails the test.
                for program in session.programs:
                    if program.process.poll() not in (None, 0):
                        raise Failed(f"the program ended with status {program.process.returncode}")
                passed += 1
                print(f"PASS {run.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception as error:
                failed += 1
                print(f"FAIL {run.__name__}: {error}", flush=True)
                if not isinstance(error, Failed):
                    traceback.print_exc()
                for program in session.programs:
                    print(program.output(), end="")
            finally:
                session.stop_programs()
    finally:
        session.close()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
