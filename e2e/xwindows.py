"""The X side of the session: the programs' windows as the window manager lists them, their
properties and pictures, real key events (xdotool, through XTEST) and the clipboard (xclip)."""

import contextlib
import subprocess

from Xlib import X, Xatom, display

from support import Failed, wait_until


class Picture:
    """The pixels of a window, 4 bytes each (blue, green, red, unused), row after row."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    def differing_share(self, other, tolerance=0.10):
        """The share of pixels of which some colour differs by more than the tolerance of its range."""
        if (self.width, self.height) != (other.width, other.height):
            return 1.0
        limit = int(255 * tolerance)
        row = self.width * 4
        differing = 0
        for top in range(0, len(self.pixels), row):
            mine, theirs = self.pixels[top:top + row], other.pixels[top:top + row]
            if mine == theirs:
                continue
            for pixel in range(0, row, 4):
                if any(abs(mine[pixel + c] - theirs[pixel + c]) > limit for c in range(3)):
                    differing += 1
        return differing / (self.width * self.height)


class Screen:
    """One connection to the session's X server."""

    def __init__(self, environment):
        self.environment = environment
        self.display = display.Display(environment["DISPLAY"])
        self.root = self.display.screen().root
        self.atoms = {name: self.display.intern_atom(name) for name in (
            "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST", "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON", "UTF8_STRING",
            "_NET_FRAME_EXTENTS")}

    def close(self):
        self.display.close()

    def wait_for_window_manager(self):
        wait_until(lambda: self._property(self.root, "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW), "the window manager")

    def _property(self, window, name, kind):
        found = window.get_full_property(self.atoms[name], kind)
        return found.value if found is not None else None

    def _clients(self):
        listed = self._property(self.root, "_NET_CLIENT_LIST", Xatom.WINDOW)
        return [self.display.create_resource_object("window", wid) for wid in (listed or [])]

    def windows(self, pid):
        """The mapped client windows of that process, as the window manager lists them."""
        return [window for window in self._clients()
                if (self._property(window, "_NET_WM_PID", Xatom.CARDINAL) or [None])[0] == pid
                and window.get_attributes().map_state == X.IsViewable]

    def popups(self, pid):
        """The mapped menus of that process: override-redirect windows, which no window manager lists."""
        def popup(window):
            attributes = window.get_attributes()
            return attributes.override_redirect and attributes.map_state == X.IsViewable
        return [window for window in self.root.query_tree().children
                if popup(window) and (self._property(window, "_NET_WM_PID", Xatom.CARDINAL) or [None])[0] == pid]

    def title(self, window):
        name = self._property(window, "_NET_WM_NAME", self.atoms["UTF8_STRING"])
        return name.decode() if name is not None else None

    def window(self, pid, title):
        """The window of that process with that title, once it is mapped."""
        return wait_until(lambda: next((w for w in self.windows(pid) if self.title(w) == title), None),
                          f"the X window {title!r}")

    def size(self):
        geometry = self.root.get_geometry()
        return geometry.width, geometry.height

    def client_rect(self, window):
        """Where the window's client area lies on the screen: left, top, width, height."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y, geometry.width, geometry.height

    def frame_rect(self, window):
        """The client area with the frame the window manager draws around it."""
        left, top, width, height = self.client_rect(window)
        extents = self._property(window, "_NET_FRAME_EXTENTS", Xatom.CARDINAL) or [0, 0, 0, 0]
        return left - extents[0], top - extents[2], width + extents[0] + extents[1], height + extents[2] + extents[3]

    def resize(self, window, width, height):
        """Asks the window manager for that client size; it keeps to the window's least size."""
        self._xdotool("windowsize", str(window.id), str(width), str(height))

    def icon_size(self, window):
        """The width and height of the window's first icon; None without one."""
        icon = self._property(window, "_NET_WM_ICON", Xatom.CARDINAL)
        return (icon[0], icon[1]) if icon is not None and len(icon) > 2 else None

    @staticmethod
    def window_class(window):
        found = window.get_wm_class()
        return found[1] if found else None

    def picture(self, window):
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return Picture(geometry.width, geometry.height, image.data)

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, check=True, timeout=20)

    def activate(self, window):
        self._xdotool("windowactivate", "--sync", str(window.id))

    def keys(self, *names):
        """Key presses through XTEST, into whatever window has the focus: names as xdotool knows them."""
        self._xdotool("key", "--clearmodifiers", "--delay", "50", *names)

    def typed(self, text):
        self._xdotool("type", "--clearmodifiers", "--delay", "30", text)

    def clipboard(self):
        """The clipboard's text, as another program pasting it would get it."""
        try:
            read = subprocess.run(["xclip", "-selection", "clipboard", "-out"], env=self.environment,
                                  capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            raise Failed("the clipboard's owner did not answer")
        return read.stdout.decode() if read.returncode == 0 else None


@contextlib.contextmanager
def keyboard_layout(screen, layout):
    """The X server's keyboard in that layout, and back to the Latin one afterwards."""
    subprocess.run(["setxkbmap", "-layout", layout], env=screen.environment, check=True, timeout=20)
    try:
        yield
    finally:
        subprocess.run(["setxkbmap", "-layout", "us"], env=screen.environment, check=True, timeout=20)
