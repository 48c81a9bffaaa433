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


def marked_as_program(program, window_class):
    """Every window the program shows now carries an icon and the class its desktop entry names."""
    screen = program.screen
    windows = wait_until(lambda: screen.windows(program.process.pid), "the program's X windows")
    for window in windows:
        what = f"the window {screen.title(window)!r}"
        if screen.icon_size(window) is None:
            raise Failed(f"{what} has no icon")
        expect(screen.window_class(window), window_class, f"the class of {what}")
    return len(windows)


def box_marked_as_program(program, window_class, prompt, button, windows):
    """The box with that prompt and the windows under it carry the icon and class; the button closes it."""
    box = program.box(prompt)
    program.x_window(box.shown_title)
    expect(marked_as_program(program, window_class), windows, f"the windows beside the box {prompt!r}")
    box.press(button)
    program.gone(box)


@test
def rivokal_windows_and_boxes_carry_the_icon(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    marked_as_program(program, "rivokal")
    for option, title in FUNCTIONS:
        window = open_window(program, option, title)
        program.x_window(title)
        expect(marked_as_program(program, "rivokal"), 2, f"the menu and {title!r}")
        if option == "Μέσο Επιτόκιο":
            window.press("Υπολογισμός")
            box_marked_as_program(program, "rivokal", NOT_A_NUMBER, "Εντάξει", 3)
            window.type("Έτη", "1")
            window.press("Υπολογισμός")
            box_marked_as_program(program, "rivokal", RATE_1, "Άκυρο", 3)
        window.press("Έξοδος")
        program.closed(title)


@test
def tarvelon_window_and_boxes_carry_the_icon(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    window = program.window(TARVELON)
    marked_as_program(program, "tarvelon")
    window.press("Calculate")
    box_marked_as_program(program, "tarvelon", PICK_AN_OPTION, "OK", 2)
    window.select("Euresi tokou gia ena poso")
    window.press("Calculate")
    box_marked_as_program(program, "tarvelon", "Dose Kefalaio k:", "Cancel", 2)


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


def box_picture(program, prompt, button):
    box = program.box(prompt)
    picture = settled_picture(program, box.shown_title)
    box.press(button)
    program.gone(box)
    return picture


def rivokal_pictures(session, path, theme):
    """The pictures of the menu, of every function's window, of Form9's schedule and of a message and an
    input box, by kind and name."""
    program = session.start(path, *RIVOKAL_BUTTONS, **theme)
    pictures = {("window", MENU): settled_picture(program, MENU)}
    for option, title in FUNCTIONS:
        window = open_window(program, option, title)
        pictures["window", title] = settled_picture(program, title)
        if option == "Μέσο Επιτόκιο":
            window.press("Υπολογισμός")
            pictures["box", NOT_A_NUMBER] = box_picture(program, NOT_A_NUMBER, "Εντάξει")
            window.type("Έτη", "1")
            window.press("Υπολογισμός")
            pictures["box", RATE_1] = box_picture(program, RATE_1, "Άκυρο")
        if option == "Τοκοχρεωλύσιο":
            fill(window, [("Επιτόκιο", "0.5"), ("Διάρκεια Χρήσης", "12"), ("Ποσό Πληρωμής", "1000")])
            window.press(SCHEDULE)
            pictures["window", SCHEDULE] = settled_picture(program, SCHEDULE)
            program.window(SCHEDULE).press("Έξοδος")
            program.closed(SCHEDULE)
        window.press("Έξοδος")
        program.closed(title)
    return pictures


def tarvelon_pictures(session, path, theme):
    program = session.start(path, *TARVELON_BUTTONS, **theme)
    window = program.window(TARVELON)
    pictures = {("window", TARVELON): settled_picture(program, TARVELON)}
    window.press("Calculate")
    pictures["box", PICK_AN_OPTION] = box_picture(program, PICK_AN_OPTION, "OK")
    window.select("Euresi tokou gia ena poso")
    window.press("Calculate")
    pictures["box", "Dose Kefalaio k:"] = box_picture(program, "Dose Kefalaio k:", "Cancel")
    return pictures


# Under the GTK theme Qt's message and input boxes take the theme's icons and its order of buttons
# (Cancel before OK), which no palette sets: they are held to the light theme's pictures alone.
LIKE_THE_DARK_THEME = {"GTK light": ("window", "box"), "no platform theme": ("window",)}


@table([("rivokal", rivokal_pictures), ("tarvelon", tarvelon_pictures)],
       lambda program, _: f"{program} looks the same under a dark, a light and no desktop theme")
def same_pixels_under_every_theme(paths, session, program, pictures_of):
    pictures = {}
    for theme, variables in THEMES.items():
        pictures[theme] = pictures_of(session, getattr(paths, program), variables)
        session.stop_programs()
    differing = [f"{name!r} under {theme}: {share:.1%} of its pixels"
                 for theme, kinds in LIKE_THE_DARK_THEME.items()
                 for (kind, name), picture in pictures["GTK dark"].items() if kind in kinds
                 if (share := picture.differing_share(pictures[theme][kind, name])) >= 0.01]
    if differing:
        raise Failed("differs from the dark theme's picture: " + "; ".join(differing))
