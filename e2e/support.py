"""What every module of the suite uses: a failed expectation, waiting for a condition, and helper
processes that end with the suite.

Everything waits by polling until a condition holds or a time limit passes, so a slow machine only
makes the suite slower, never wrong.
"""

import ctypes
import signal
import subprocess
import time

TIMEOUT = 20.0  # seconds for any one thing to appear on screen; generous for a loaded CI machine
POLL = 0.05


class Failed(Exception):
    """A test's expectation that did not hold."""


def wait_until(condition, what, timeout=TIMEOUT):
    """The first truthy value of condition(), polled until the time limit. `what` names it in the failure,
    or, called then, says what happened instead."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # an object that vanished between two calls: look again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"timed out waiting for {what() if callable(what) else what}")
        time.sleep(POLL)


def _end_with_the_suite():
    """Run in each child before exec: the kernel ends it when the suite dies, however it dies (the
    accessibility library aborts the whole process when it loses its bus, skipping every finally)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def spawn(arguments, environment, output=subprocess.DEVNULL, **options):
    """A child process that ends with the suite."""
    return subprocess.Popen(arguments, env=environment, stdin=subprocess.DEVNULL, stdout=output,
                            stderr=subprocess.STDOUT, preexec_fn=_end_with_the_suite, **options)


def stop(process):
    """Ends a child the suite started: politely, then for sure."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
