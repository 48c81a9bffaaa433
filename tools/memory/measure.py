"""Resident memory and time of the largest inputs Rivokal serves, on a private X server, typed as a
user types them: 32,766 payments answered one input box after another in the net-present-value
window, a help file of 1,048,576 empty lines (1 MiB of line ends), pastes into form2's first box: one
too long to be a number (2 MiB, and 10 MB), refused, and a number as long as a box takes, kept in the
box while the program should idle; and 10 MB pasted into the editable levy list of «Κόστος δανείου»,
refused.

usage: measure.py BUILD_DIR   (run by tools/memory/measure, inside a session bus)
"""

import contextlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay, protocol
from Xlib.ext import xtest

from private_display import resident_mib, start_server

MENU = "ΤΑΡΒΕΛΟΝ, ΚΑΛΥΒΡΟΣ"
LOAN_COST = "Κόστος δανείου (ΣΕΠΠΕ)"
BOX_LIMIT = 1 << 12  # runtime::textLimit
PAYMENTS = 32766
TIMEOUT = 30.0


def twips(value):
    return (value + 7) // 15


class Desktop:
    """The X server as the user's hands: windows by title, clicks, keys, and a ping that returns once
    the program has taken every event before it."""

    def __init__(self, name):
        self.connection = xdisplay.Display(name)
        self.root = self.connection.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.title_atom = self.connection.intern_atom("_NET_WM_NAME")
        self.utf8 = self.connection.intern_atom("UTF8_STRING")
        self.protocols = self.connection.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.connection.intern_atom("_NET_WM_PING")

    def title(self, window):
        try:
            value = window.get_full_property(self.title_atom, self.utf8)
        except Exception:
            return None
        return value.value.decode() if value else None

    def next_map(self):
        """The next window mapped on the screen."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            while self.connection.pending_events():
                event = self.connection.next_event()
                if event.type == X.MapNotify:
                    return event.window
            time.sleep(0.0005)
        raise RuntimeError("no window mapped")

    def mapped(self, title):
        while True:
            window = self.next_map()
            if self.title(window) == title:
                return window

    def focused(self, window):
        deadline = time.monotonic() + TIMEOUT
        while self.connection.get_input_focus().focus != window:
            if time.monotonic() > deadline:
                raise RuntimeError("the window never took the focus")
            time.sleep(0.0005)

    def click(self, window, x, y):
        origin = window.translate_coords(self.root, 0, 0)
        xtest.fake_input(self.connection, X.MotionNotify, x=-origin.x + x, y=-origin.y + y)
        xtest.fake_input(self.connection, X.ButtonPress, 1)
        xtest.fake_input(self.connection, X.ButtonRelease, 1)
        self.connection.sync()

    def chord(self, modifier, key):
        """A key pressed with a modifier held, as Ctrl+V."""
        codes = [self.connection.keysym_to_keycode(XK.string_to_keysym(name)) for name in (modifier, key)]
        for code in codes:
            xtest.fake_input(self.connection, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.connection, X.KeyRelease, code)
        self.connection.sync()

    def press(self, *names):
        """Keys by their names, one after another: "Down", "Tab"."""
        for name in names:
            code = self.connection.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.connection, X.KeyPress, code)
            xtest.fake_input(self.connection, X.KeyRelease, code)
        self.connection.sync()

    def type(self, text):
        for key in text:
            name = {"\n": "Return", "\t": "Tab", "\b": "BackSpace"}.get(key, key)
            code = self.connection.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.connection, X.KeyPress, code)
            xtest.fake_input(self.connection, X.KeyRelease, code)
        self.connection.sync()

    def settle(self, window):
        """Returns once the program has handled everything sent to it before. Qt answers a
        _NET_WM_PING as soon as it reads it, before the input events read with it reach a widget;
        the second ping is read only once the handlers those events started have returned."""
        self.ping(window)
        self.ping(window)

    def ping(self, window):
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        event = protocol.event.ClientMessage(window=window, client_type=self.protocols,
                                             data=(32, [self.ping_atom, stamp, window.id, 0, 0]))
        window.send_event(event)
        self.connection.flush()
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline:
            while self.connection.pending_events():
                answer = self.connection.next_event()
                if answer.type == X.ClientMessage and answer.data[1][1] == stamp:
                    return
            time.sleep(0.001)
        raise RuntimeError("the program did not answer")


def start(program, display):
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    environment.pop("WAYLAND_DISPLAY", None)
    return subprocess.Popen([str(program)], env=environment, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def option_centre(index):
    """The middle of the menu's option of that index: three columns and four rows inside Frame1."""
    left = 120 + (360, 3960, 7200)[index % 3] + 500
    top = 960 + (360, 960, 1680, 2400)[index // 3] + 187
    return twips(left), twips(top)


def menu_button(menu, left):
    """The middle of a button of the menu's bottom row («Επιλογή» 1320, «Βοήθεια» 4680): the row stands
    2753 twips above the window's bottom in its design, wherever the frames of functions above end."""
    return twips(left + 667), menu.get_geometry().height - twips(7560 - 4560 - 247)


@contextlib.contextmanager
def menu_of(program, display):
    """Starts the program and gives (the desktop, its process, its menu) once the menu takes events;
    the program ends with the block."""
    desktop = Desktop(display)
    process = start(program, display)
    try:
        menu = desktop.mapped(MENU)
        desktop.ping(menu)
        yield desktop, process, menu
    finally:
        process.kill()
        process.wait()


def opened(desktop, menu, option, title):
    """Opens the menu's function of that index by «Επιλογή» and gives its window once it has the focus."""
    desktop.click(menu, *option_centre(option))
    desktop.click(menu, *menu_button(menu, 1320))  # "Επιλογή"
    window = desktop.mapped(title)
    desktop.focused(window)
    return window


def payments(program, display):
    with menu_of(program, display) as (desktop, process, menu):
        window = opened(desktop, menu, 10, "Καθαρή Παρούσα Αξία")
        desktop.type(f"{PAYMENTS}\t5\n")  # Enter in a box presses "Υπολογισμός"
        first = None
        started = time.monotonic()
        for _ in range(PAYMENTS):
            box = desktop.next_map()
            desktop.focused(box)
            if first is None:
                first = resident_mib(process.pid)
            desktop.type("1\n")
        desktop.settle(window)
        seconds = time.monotonic() - started
        last = resident_mib(process.pid)
        print(f"{PAYMENTS} answered input boxes: resident memory {first:.1f} MiB at the first box, "
              f"{last:.1f} MiB after the last ({last - first:+.1f} MiB), {seconds:.0f} s", flush=True)


def help_list(program, display):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="rivokal-memory-"))
    try:
        shutil.copy(program, folder / "rivokal")
        shutil.copytree(program.parent / "Help", folder / "Help")
        (folder / "Help" / "tokos.txt").write_bytes(b"\n" * (1 << 20))
        with menu_of(folder / "rivokal", display) as (desktop, process, menu):
            time.sleep(1)
            before = resident_mib(process.pid)
            started = time.monotonic()
            desktop.click(menu, *menu_button(menu, 4680))  # "Βοήθεια"
            desktop.settle(menu)
            seconds = time.monotonic() - started
            after = resident_mib(process.pid)
            print(f"help file of 1,048,576 empty lines: shown in {seconds:.2f} s, resident memory "
                  f"{before:.1f} -> {after:.1f} MiB ({after - before:+.1f} MiB)", flush=True)
    finally:
        shutil.rmtree(folder)


def cpu_seconds(pid):
    """The processor time the process has used, user and system."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no VmHWM for {pid}")


@contextlib.contextmanager
def clipboard(display, text):
    """The text on the clipboard, served by xclip until the block ends."""
    with tempfile.NamedTemporaryFile("w", encoding="ascii") as file:
        file.write(text)
        file.flush()
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i", file.name],
                                 env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        try:
            yield
        finally:
            owner.kill()
            owner.wait()


def pings(desktop, window, seconds):
    """The longest and the median answer to a ping, in ms, pinging every 0.1 s for that long."""
    answers = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        started = time.monotonic()
        desktop.ping(window)
        answers.append((time.monotonic() - started) * 1000)
        time.sleep(0.1)
    answers.sort()
    return answers[-1], answers[len(answers) // 2]


def refused_paste(desktop, window, display, size):
    """Pastes so many characters into the focused box, answers the refusal's box and gives the seconds
    until that box showed."""
    with clipboard(display, "1" * size):
        started = time.monotonic()
        desktop.chord("Control_L", "v")
        refusal = desktop.next_map()
        seconds = time.monotonic() - started
        desktop.focused(refusal)
        desktop.type("\n")
        desktop.settle(window)
    return seconds


def pastes(program, display):
    with menu_of(program, display) as (desktop, process, menu):
        window = opened(desktop, menu, 0, "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
        desktop.click(window, twips(1560 + 427), twips(240 + 142))  # Text1
        desktop.settle(window)
        time.sleep(1)
        before = resident_mib(process.pid)
        print(f"form2 open: resident memory {before:.1f} MiB", flush=True)
        for size, name in ((2 << 20, "2 MiB"), (10_000_000, "10 MB")):
            seconds = refused_paste(desktop, window, display, size)
            print(f"paste of {name}: refused in {seconds:.2f} s, resident memory "
                  f"{resident_mib(process.pid):.1f} MiB after its box", flush=True)
        number = "0" * (BOX_LIMIT - 4) + "1000"
        with clipboard(display, number):
            started = time.monotonic()
            desktop.chord("Control_L", "v")
            desktop.settle(window)
            seconds = time.monotonic() - started
        time.sleep(1)
        cpu = cpu_seconds(process.pid)
        longest, median = pings(desktop, window, 10)
        busy = (cpu_seconds(process.pid) - cpu) / 10 * 100
        held = resident_mib(process.pid)
        print(f"number of {BOX_LIMIT} characters pasted in {seconds:.2f} s; in the box: ping answered in "
              f"{median:.1f} ms (longest {longest:.1f} ms), {busy:.1f} % of a core, resident memory {held:.1f} MiB",
              flush=True)
        desktop.chord("Control_L", "a")
        desktop.type("\b")
        desktop.settle(window)
        time.sleep(1)
        print(f"box emptied: resident memory {resident_mib(process.pid):.1f} MiB "
              f"(peak {peak_mib(process.pid):.1f} MiB)", flush=True)


def levy_paste(program, display):
    """10 MB pasted into the levy list of «Κόστος δανείου», which the menu's arrows reach below the
    twelve functions, and the peak of resident memory once it is refused."""
    with menu_of(program, display) as (desktop, process, menu):
        desktop.click(menu, *option_centre(0))
        desktop.press("Down", "Down", "Down", "Down", "Tab", "Return")  # the first window we add, «Επιλογή»
        window = desktop.mapped(LOAN_COST)
        desktop.focused(window)
        desktop.press("Tab", "Tab")  # from the amount of Α to its levy
        desktop.settle(window)
        time.sleep(1)
        before = resident_mib(process.pid)
        seconds = refused_paste(desktop, window, display, 10_000_000)
        print(f"paste of 10 MB into the levy list: refused in {seconds:.2f} s, resident memory "
              f"{before:.1f} -> {resident_mib(process.pid):.1f} MiB (peak {peak_mib(process.pid):.1f} MiB)",
              flush=True)


def main():
    build = pathlib.Path(sys.argv[1])
    program = build / "rivokal" / "rivokal"
    server, display = start_server()
    try:
        help_list(program, display)
        pastes(program, display)
        levy_paste(program, display)
        payments(program, display)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
