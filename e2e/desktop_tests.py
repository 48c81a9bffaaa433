"""How the programs meet the desktop: their icon and window class on every window and box, the
locale's decimal separator, and one accessible application under the GTK platform theme."""

from common import (FUNCTIONS, MENU, NOT_A_NUMBER, PICK_AN_OPTION, RATE_1, RIVOKAL_BUTTONS, TARVELON,
                    TARVELON_BUTTONS, answer_each, expect, fill, open_window, result_label, test)
from desktop import applications_of
from support import Failed, wait_until

GTK = "gtk3"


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

