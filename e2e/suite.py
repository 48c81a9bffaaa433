"""End-to-end tests of the built programs on a real X server, through the accessibility bus.

usage: e2e/run --rivokal PATH --tarvelon PATH [--only TEXT]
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rivokal", required=True)
    parser.add_argument("--tarvelon", required=True)
    parser.add_argument("--only", default="", help="run only the tests whose name holds this text")
    paths = parser.parse_args()
    # A CI time-out or Ctrl-C still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    passed = failed = 0
    session = Session()
    try:
        for run in (test for test in tests if paths.only in test.__name__):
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
