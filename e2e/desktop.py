"""A private X server with a window manager and the programs on it, driven through the AT-SPI
accessibility bus."""

import os
import subprocess
import tempfile

import pyatspi
from gi.repository import Atspi

from screen_reader import ScreenReader
from support import TIMEOUT, Failed, spawn, stop, wait_until
from xwindows import Screen


# The role names that Debian 13's accessibility bus gives otherwise than Debian 12's, by the name the
# tests use.
RENAMED_ROLES = {"button": "push button"}


def role_of(accessible):
    """The name of the accessible's role, the same on either Debian."""
    name = accessible.getRoleName()
    return RENAMED_ROLES.get(name, name)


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


def applications_of(pid):
    """The accessible applications that process registered (asking the bus, not the applications)."""
    return [a for a in children(pyatspi.Registry.getDesktop(0)) if a.get_process_id() == pid]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def named(accessible, role, name):
    """The descendant of that role and accessible name; None when there is none."""
    for candidate in descendants(accessible):
        if role_of(candidate) == role and candidate.name == name:
            return candidate
    return None


def names(accessible, role):
    return [candidate.name for candidate in descendants(accessible) if role_of(candidate) == role]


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
    raise Failed(f"{role_of(accessible)} {accessible.name!r} has no action {action}")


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
        return [(role_of(d), d.name) for d in descendants(self.accessible)]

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
                if role_of(d) == "text" and d.getState().contains(pyatspi.STATE_EDITABLE)]

    @staticmethod
    def table_row(table, row):
        """The figures of a table's row as its cells say them, without the row and column names that
        come before them («Τόκος, 30/360: 498,61» says 498,61)."""
        cells = table.queryTable()
        return [cells.getAccessibleAt(row, column).name.rpartition(": ")[2] for column in range(cells.nColumns)]

    def active(self):
        self.refresh()
        return self.accessible.getState().contains(pyatspi.STATE_ACTIVE)

    def focused(self):
        """The control that has the keyboard focus; None when none in this window has it. The current
        item of a closed drop-down list keeps a focused state of its own, so a list's items are not
        looked in."""
        self.refresh()

        def controls(accessible):
            for child in children(accessible):
                yield child
                if role_of(child) != "combo box":
                    yield from controls(child)

        return next((d for d in controls(self.accessible) if d.getState().contains(pyatspi.STATE_FOCUSED)), None)

    def checked(self):
        """The captions of the option buttons that are set."""
        self.refresh()
        return [d.name for d in descendants(self.accessible)
                if role_of(d) == "radio button" and d.getState().contains(pyatspi.STATE_CHECKED)]

    def focus(self, role, name):
        """Gives the control the keyboard focus, as a click on it would."""
        control = self.control(role, name)
        control.queryComponent().grabFocus()
        wait_until(lambda: self.focused() is not None and self.focused().name == name, f"the focus on {name!r}")

    @staticmethod
    def selection(field):
        """The selected text of a text box or label, empty when nothing is selected."""
        Atspi.Accessible.clear_cache(field)
        text = field.queryText()
        if text.getNSelections() == 0:
            return ""
        start, end = text.getSelection(0)
        return text.getText(start, end)

    def labels(self):
        self.refresh()
        return names(self.accessible, "label")

    def list_items(self, name=None):
        """The items of the list with that accessible name, or of the window's only list."""
        self.refresh()
        if name is None:
            lists = [d for d in descendants(self.accessible) if role_of(d) == "list"]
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
        self.answered = None

    def answer(self, text, ok):
        self.type(names(self.accessible, "text")[0], text)
        self.answered = text
        self.press(ok)

    def asks_anew(self):
        """Whether the input box, answered, shows the window's next question: a window asks all its
        questions in one box, which then shows again with its field emptied."""
        if not self.answered:
            return False
        field = next(d for d in descendants(self.accessible) if role_of(d) == "text")
        return self.text_of(field) != self.answered


class Program:
    """One run of a program on the session's display, found on the accessibility bus by its pid."""

    def __init__(self, session, path, ok, cancel, environment, arguments=(), screen=None):
        self.ok = ok
        self.cancel_caption = cancel
        self.handled = set()
        self.known = set()
        self.screen = screen or session.screen
        self.log = tempfile.TemporaryFile()
        self.process = spawn([path, *arguments], environment, self.log)
        session.programs.append(self)
        self.application = wait_until(self._registered, f"{os.path.basename(path)} on the accessibility bus")

    def _registered(self):
        return next((a for a in applications_of(self.process.pid) if a.childCount > 0), None)

    def windows(self):
        Atspi.Accessible.clear_cache(self.application)
        return [child for child in children(self.application) if showing(child)]

    def window(self, title):
        """The window with that title once it is on screen."""
        found = wait_until(lambda: next((w for w in self.windows() if w.name == title), None),
                           f"the window {title!r}")
        self.known.add(found.path)
        return Window(found)

    def x_window(self, title):
        """The X window of the program with that title."""
        return self.screen.window(self.process.pid, title)

    def keys(self, window, *names):
        """Real key presses into the window, once it is the active one: names as xdotool knows them."""
        self._activate(window)
        self.screen.keys(*names)

    def typed(self, window, text):
        """The text typed into the window's focused control, key by key."""
        self._activate(window)
        self.screen.typed(text)
        if isinstance(window, Box):
            window.answered = text

    def _activate(self, window):
        self.screen.activate(self.x_window(window.title))
        wait_until(window.active, f"{window.title!r} to be the active window")

    def closed(self, title):
        wait_until(lambda: all(w.name != title for w in self.windows()), f"the window {title!r} to close")

    def box(self, prompt):
        """The next message or input box with that prompt, one not handled before. Any other box
        on screen then is one the test did not expect: a box left over from an earlier request would
        still be open under this one, since every box is modal and the suite closes the ones it reads."""

        def fresh():
            for candidate in self.windows():
                if role_of(candidate) not in ("alert", "dialog") or candidate.path in self.handled:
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
            return [(role_of(w), w.name, prompt_of(w)) for w in self.windows()]
        except Exception:
            return "?"

    def gone(self, box):
        def done():
            if all(w.path != box.accessible.path for w in self.windows()):
                return True
            Atspi.Accessible.clear_cache(box.accessible)  # a box kept for the next question is hidden
            return not showing(box.accessible) or box.asks_anew()

        wait_until(done, f"the box {box.title!r} to close")
        # Shown again, the box asks a new question, to be read as a new box.
        self.handled.discard(box.accessible.path)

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
        stop(self.process)


def start_x_server(width, height):
    """A private Xvfb of that size, and its display number."""
    read, write = os.pipe()
    server = spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                    "-noreset"], None, pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, display


class OtherScreen:
    """An X server of another size beside the session's, with its window manager."""

    def __init__(self, environment, width, height):
        self.server, display = start_x_server(width, height)
        environment = dict(environment, DISPLAY=f":{display}")
        self.window_manager = spawn(["openbox", "--sm-disable"], environment)
        self.screen = Screen(environment)
        self.screen.wait_for_window_manager()

    def close(self):
        self.screen.close()
        stop(self.window_manager)
        stop(self.server)


class Session:
    """A private Xvfb with the environment the programs run in. Stops everything it started."""

    def __init__(self):
        self.programs = []
        self.screen_reader = None
        self.other_screens = []
        self.runtime = tempfile.TemporaryDirectory(prefix="e2e-runtime-")
        os.chmod(self.runtime.name, 0o700)
        self.server, display = start_x_server(1280, 1024)
        self.environment = dict(os.environ)
        self.environment.update({
            "DISPLAY": f":{display}",
            "QT_QPA_PLATFORM": "xcb",
            # The expected texts are written with the decimal point of the C locale.
            "LC_ALL": "C.UTF-8",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_RUNTIME_DIR": self.runtime.name,
            # What a program keeps between runs (the user's rate rows) stays in the session's folder.
            "XDG_DATA_HOME": os.path.join(self.runtime.name, "data"),
        })
        # The programs meet no desktop theme unless a test gives them one.
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "GTK_THEME", "QT_STYLE_OVERRIDE"):
            self.environment.pop(name, None)
        # The accessibility bus is started by the session bus on first use and keeps its socket in
        # the runtime folder: give it this display and folder, so that no two runs share one.
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY=:{display}",
                        f"XDG_RUNTIME_DIR={self.runtime.name}"], check=True, env=self.environment)
        # The window manager gives the focus to the window a test activates, as on a desktop.
        self.window_manager = spawn(["openbox", "--sm-disable"], self.environment)
        self.screen = Screen(self.environment)
        self.screen.wait_for_window_manager()

    def start(self, path, ok, cancel, arguments=(), screen=None, **variables):
        """The program with those command-line arguments, run in the session's environment on its
        screen or on another one of other_screen(), with those variables set (None unsets one)."""
        environment = dict(screen.environment if screen else self.environment)
        for name, value in variables.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        return Program(self, path, ok, cancel, environment, arguments, screen)

    def other_screen(self, width, height):
        """A second X server of that size with its own window manager, on the same accessibility bus,
        until the test ends."""
        other = OtherScreen(self.environment, width, height)
        self.other_screens.append(other)
        return other.screen

    def start_screen_reader(self):
        """Orca on this session, speaking into a file: started by the first test that asks, and kept for
        the suite, since Orca runs once per user."""
        if self.screen_reader is None:
            self.screen_reader = ScreenReader(self.environment,
                                              tempfile.mkdtemp(prefix="screen-reader-", dir=self.runtime.name))
        return self.screen_reader

    def stop_programs(self):
        """Ends what the test started: its programs and its other screens."""
        for program in self.programs:
            program.stop()
        self.programs.clear()
        for other in self.other_screens:
            other.close()
        self.other_screens.clear()

    def close(self):
        self.stop_programs()
        if self.screen_reader is not None:
            self.screen_reader.close()
        self.screen.close()
        stop(self.window_manager)
        stop(self.server)
        self.runtime.cleanup()
