"""A private X server and the programs on it, driven through the AT-SPI accessibility bus.

Everything waits by polling the accessibility tree until a condition holds or a time limit passes,
so a slow machine only makes the suite slower, never wrong.
"""

import ctypes
import os
import signal
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import Atspi

TIMEOUT = 20.0  # seconds for any one thing to appear on screen; generous for a loaded CI machine
POLL = 0.05


def _end_with_the_suite():
    """Run in each child before exec: the kernel ends it when the suite dies, however it dies (the
    accessibility library aborts the whole process when it loses its bus, skipping every finally)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Failed(Exception):
    """A test's expectation that did not hold."""


def wait_until(condition, what, timeout=TIMEOUT):
    """The first truthy value of condition(), polled until the time limit."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # an object that vanished between two calls: look again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"timed out waiting for {what}")
        time.sleep(POLL)


def children(accessible):
    found = []
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            found.append(child)
    return found


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def named(accessible, role, name):
    """The descendant of that role and accessible name; None when there is none."""
    for candidate in descendants(accessible):
        if candidate.getRoleName() == role and candidate.name == name:
            return candidate
    return None


def names(accessible, role):
    return [candidate.name for candidate in descendants(accessible) if candidate.getRoleName() == role]


def prompt_of(box):
    """A box's prompt: its first label with a text (a box without an icon has an empty label where
    the icon would be)."""
    return next((name for name in names(box, "label") if name), None)


def act(accessible, action):
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action:
            actions.doAction(index)
            return
    raise Failed(f"{accessible.getRoleName()} {accessible.name!r} has no action {action}")


class Window:
    """A top-level window of a program: the menu, a calculator window, a message or input box."""

    def __init__(self, accessible):
        self.accessible = accessible

    @property
    def title(self):
        return self.accessible.name

    def refresh(self):
        Atspi.Accessible.clear_cache(self.accessible)

    def control(self, role, name):
        found = named(self.accessible, role, name)
        if found is None:
            raise Failed(f"{self.title!r} has no {role} {name!r}; it has {self.inventory()}")
        return found

    def inventory(self):
        return [(d.getRoleName(), d.name) for d in descendants(self.accessible)]

    def press(self, caption):
        act(self.control("push button", caption), "Press")

    def select(self, caption):
        act(self.control("radio button", caption), "Toggle")

    def type(self, box, text):
        """Replaces the text of the text box with that accessible name, as a screen reader does."""
        field = self.control("text", box)
        field.queryEditableText().setTextContents(text)
        wait_until(lambda: self.text_of(field) == text, f"{text!r} in {box!r}")

    @staticmethod
    def text_of(field):
        Atspi.Accessible.clear_cache(field)
        text = field.queryText()
        return text.getText(0, text.characterCount)

    def editable_texts(self):
        """The accessible names of the window's editable text boxes, in tree order."""
        return [d.name for d in descendants(self.accessible)
                if d.getRoleName() == "text" and d.getState().contains(pyatspi.STATE_EDITABLE)]

    @staticmethod
    def table_row(table, row):
        """The texts of a table's row, as its cells name them."""
        cells = table.queryTable()
        return [cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]

    def labels(self):
        self.refresh()
        return names(self.accessible, "label")

    def list_items(self, name=None):
        """The items of the list with that accessible name, or of the window's only list."""
        self.refresh()
        if name is None:
            lists = [d for d in descendants(self.accessible) if d.getRoleName() == "list"]
            if len(lists) != 1:
                raise Failed(f"{self.title!r} has {len(lists)} lists")
            return names(lists[0], "list item")
        return names(self.control("list", name), "list item")


class Box(Window):
    """A message box or an input box. Its title is read when it is found, so that it can be checked
    after the box has closed."""

    def __init__(self, accessible):
        super().__init__(accessible)
        self.shown_title = accessible.name

    def answer(self, text, ok):
        self.type(names(self.accessible, "text")[0], text)
        self.press(ok)


class Program:
    """One run of a program on the session's display, found on the accessibility bus by its pid."""

    def __init__(self, session, path, ok, cancel):
        self.ok = ok
        self.cancel_caption = cancel
        self.handled = set()
        self.known = set()
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([path], env=session.environment, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        preexec_fn=_end_with_the_suite)
        session.programs.append(self)
        self.application = wait_until(self._registered, f"{os.path.basename(path)} on the accessibility bus")

    def _registered(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in children(desktop):
            if application.get_process_id() == self.process.pid and application.childCount > 0:
                return application
        return None

    def windows(self):
        Atspi.Accessible.clear_cache(self.application)
        return [child for child in children(self.application) if showing(child)]

    def window(self, title):
        """The window with that title once it is on screen."""
        found = wait_until(lambda: next((w for w in self.windows() if w.name == title), None),
                           f"the window {title!r}")
        self.known.add(found.path)
        return Window(found)

    def box(self, prompt):
        """The next message or input box with that prompt, one not handled before. Any other box
        on screen then is one the test did not expect: a box left over from an earlier request would
        still be open under this one, since every box is modal and the suite closes the ones it reads."""

        def fresh():
            for candidate in self.windows():
                if candidate.getRoleName() not in ("alert", "dialog") or candidate.path in self.handled:
                    continue
                if prompt_of(candidate) == prompt:
                    return candidate
            return None

        accessible = wait_until(fresh, f"a box saying {prompt!r}; on screen: {self.describe()}")
        others = [w for w in self.windows() if w.path not in self.known | {accessible.path}]
        if others:
            raise Failed(f"unexpected box beside {prompt!r}: {[(w.name, prompt_of(w)) for w in others]}")
        self.handled.add(accessible.path)
        return Box(accessible)

    def describe(self):
        try:
            return [(w.getRoleName(), w.name, prompt_of(w)) for w in self.windows()]
        except Exception:
            return "?"

    def gone(self, box):
        wait_until(lambda: all(w.path != box.accessible.path for w in self.windows()),
                   f"the box {box.title!r} to close")

    def answer(self, prompt, text):
        box = self.box(prompt)
        box.answer(text, self.ok)
        self.gone(box)
        return box

    def cancel(self, prompt):
        box = self.box(prompt)
        box.press(self.cancel_caption)
        self.gone(box)
        return box

    def acknowledge(self, prompt):
        """Reads a message box with that prompt, presses its button, and returns it."""
        box = self.box(prompt)
        box.press(self.ok)
        self.gone(box)
        return box

    def exited(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failed("the program did not end")

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Session:
    """A private Xvfb with the environment the programs run in. Stops everything it started."""

    def __init__(self):
        self.programs = []
        self.runtime = tempfile.TemporaryDirectory(prefix="e2e-runtime-")
        os.chmod(self.runtime.name, 0o700)
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_end_with_the_suite)
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            self.server.wait()
            raise RuntimeError("Xvfb did not start")
        self.environment = dict(os.environ)
        self.environment.update({
            "DISPLAY": f":{display}",
            "QT_QPA_PLATFORM": "xcb",
            # The expected texts are written with the decimal point of the C locale.
            "LC_ALL": "C.UTF-8",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_RUNTIME_DIR": self.runtime.name,
        })
        self.environment.pop("WAYLAND_DISPLAY", None)
        # The accessibility bus is started by the session bus on first use and keeps its socket in
        # the runtime folder: give it this display and folder, so that no two runs share one.
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY=:{display}",
                        f"XDG_RUNTIME_DIR={self.runtime.name}"], check=True, env=self.environment)

    def start(self, path, ok, cancel):
        return Program(self, path, ok, cancel)

    def stop_programs(self):
        for program in self.programs:
            program.stop()
        self.programs.clear()

    def close(self):
        self.stop_programs()
        if self.server.poll() is None:
            self.server.send_signal(signal.SIGTERM)
            try:
                self.server.wait(5)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        self.runtime.cleanup()
