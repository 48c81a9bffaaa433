"""How the programs meet the desktop: their icon and window class on every window and box, the
locale's decimal separator, one accessible application under the GTK platform theme, and the
same pixels under a dark, a light and no desktop theme."""

import time

from common import (FUNCTIONS, MENU, NOT_A_NUMBER, PICK_AN_OPTION, RATE_1, RIVOKAL_BUTTONS, SCHEDULE, TARVELON,
                    TARVELON_BUTTONS, answer_each, expect, fill, open_window, result_label, table, test)
from desktop import applications_of
from support import Failed, wait_until

SETTLING = 0.2  # seconds a picture must stay the same to count as painted
GTK = "gtk3"
THEMES = {"no platform theme": {"QT_QPA_PLATFORMTHEME": None, "GTK_THEME": None},
          "GTK light": {"QT_QPA_PLATFORMTHEME": GTK, "GTK_THEME": "Adwaita"},
          "GTK dark": {"QT_QPA_PLATFORMTHEME": GTK, "GTK_THEME": "Adwaita:dark"}}


def visit_box(program, prompt, button, visit):
    box = program.box(prompt)
    visit("box", prompt, box.shown_title)
    box.press(button)
    program.gone(box)


def visit_rivokal(program, visit):
    """Shows the menu, every function's window, Form9's schedule and a message and an input box,
    calling visit(kind, name, title) on each while it is on screen."""
    visit("window", MENU, MENU)
    for option, title in FUNCTIONS:
        window = open_window(program, option, title)
        visit("window", title, title)
        if option == "Μέσο Επιτόκιο":
            window.press("Υπολογισμός")
            visit_box(program, NOT_A_NUMBER, "Εντάξει", visit)
            window.type("Έτη", "1")
            window.press("Υπολογισμός")
            visit_box(program, RATE_1, "Άκυρο", visit)
        if option == "Τοκοχρεωλύσιο":
            fill(window, [("Επιτόκιο", "0.5"), ("Διάρκεια Χρήσης", "12"), ("Ποσό Πληρωμής", "1000")])
            window.press(SCHEDULE)
            schedule = program.window(SCHEDULE)
            visit("window", SCHEDULE, SCHEDULE)
            schedule.press("Έξοδος")
            program.closed(SCHEDULE)
        window.press("Έξοδος")
        program.closed(title)


def visit_tarvelon(program, visit):
    """Shows the window, a message box and an input box, calling visit(kind, name, title) on each."""
    window = program.window(TARVELON)
    visit("window", TARVELON, TARVELON)
    window.press("Calculate")
    visit_box(program, PICK_AN_OPTION, "OK", visit)
    window.select("Euresi tokou gia ena poso")
    window.press("Calculate")
    visit_box(program, "Dose Kefalaio k:", "Cancel", visit)


PROGRAMS = [("rivokal", RIVOKAL_BUTTONS, visit_rivokal), ("tarvelon", TARVELON_BUTTONS, visit_tarvelon)]


@table(PROGRAMS, lambda program, *_: f"{program}'s windows and boxes carry its icon and class")
def windows_and_boxes_carry_the_icon(paths, session, name, buttons, visit_every_window):
    program = session.start(getattr(paths, name), *buttons)
    screen = program.screen

    def marked(_kind, _what, title):
        program.x_window(title)
        for window in screen.windows(program.process.pid):
            what = f"the window {screen.title(window)!r}"
            if screen.icon_size(window) is None:
                raise Failed(f"{what} has no icon")
            expect(screen.window_class(window), name, f"the class of {what}")

    visit_every_window(program, marked)


@test
def numbers_take_the_decimal_separator_of_the_locale(paths, session):
    for locale, point in (("el_GR.UTF-8", ","), ("C.UTF-8", ".")):
        program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=locale)
        window = open_window(program, *FUNCTIONS[0])
        fill(window, [("Κεφάλαιο", "1000"), ("Επιτόκιο", "5"), ("Ημέρες", "90")])
        window.press("Υπολογισμός")
        expect(result_label(window, "Ο υπολογιζόμενος τόκος"),
               f"Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : 12{point}50", f"Rivokal under {locale}")

        program = session.start(paths.tarvelon, *TARVELON_BUTTONS, LC_ALL=locale)
        window = program.window(TARVELON)
        window.select("Euresi tokou gia ena poso")
        window.press("Calculate")
        answer_each(program, [("Dose Kefalaio k:", "1000"), ("Dose epitokio r:", "8"), ("Dose meres:", "100")])
        program.acknowledge(f"O tokos einai: t= 22{point}22222")
        session.stop_programs()


@test
def one_answering_accessible_application_under_the_gtk_theme(paths, session):
    for path, buttons, title in ((paths.rivokal, RIVOKAL_BUTTONS, MENU), (paths.tarvelon, TARVELON_BUTTONS, TARVELON)):
        program = session.start(path, *buttons, QT_QPA_PLATFORMTHEME=GTK)
        program.window(title)
        expect(len(applications_of(program.process.pid)), 1, f"accessible applications of {title!r}")


def settled_picture(program, title):
    """The window's picture once it stays the same for a while: painted, not half-way."""
    window = program.x_window(title)

    def settled():
        first = program.screen.picture(window)
        time.sleep(SETTLING)
        second = program.screen.picture(window)
        return second if second.pixels == first.pixels else None

    return wait_until(settled, f"a steady picture of {title!r}")


# Under the GTK theme Qt's message and input boxes take the theme's icons and its order of buttons
# (Cancel before OK), which no palette sets: they are held to the light theme's pictures alone.
LIKE_THE_DARK_THEME = {"GTK light": ("window", "box"), "no platform theme": ("window",)}


@table(PROGRAMS, lambda program, *_: f"{program} looks the same under a dark, a light and no desktop theme")
def same_pixels_under_every_theme(paths, session, name, buttons, visit_every_window):
    pictures = {}
    for theme, variables in THEMES.items():
        program = session.start(getattr(paths, name), *buttons, **variables)
        shown = pictures[theme] = {}

        def take(kind, what, title):
            shown[kind, what] = settled_picture(program, title)

        visit_every_window(program, take)
        session.stop_programs()
    differing = [f"{what!r} under {theme}: {share:.1%} of its pixels"
                 for theme, kinds in LIKE_THE_DARK_THEME.items()
                 for (kind, what), picture in pictures["GTK dark"].items() if kind in kinds
                 if (share := picture.differing_share(pictures[theme][kind, what])) >= 0.01]
    if differing:
        raise Failed("differs from the dark theme's picture: " + "; ".join(differing))
