"""The programs driven by real key presses: Enter on a focused button and in a text box, the arrow
keys in the menu, F1 in the menu and in the windows, the focus after a refused number and after a result, and Ctrl+C of a result
read back from the clipboard."""

from common import (FUNCTIONS, HELP_SOURCES, MENU, NOT_A_NUMBER, RIVOKAL_BUTTONS, SCHEDULE, TARVELON, TARVELON_BUTTONS,
                    answer_each_by_keys, expect, fill, open_window, test)
from desktop import role_of
from support import Failed, wait_until

HELP = "Βοήθεια"


def focused_name(window):
    focused = window.focused()
    return focused.name if focused is not None else None


def focus_reaches(window, name, why):
    """The control with that accessible name, once it has the focus."""
    return wait_until(lambda: window.focused() if focused_name(window) == name else None,
                      f"the focus on {name!r} {why}; it is on {focused_name(window)!r}")


@test
def rivokal_menu_by_keys(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    menu = program.window(MENU)
    expect(menu.checked(), ["Υπολογισμός Τόκου"], "the option set at start")
    program.keys(menu, "Right")
    wait_until(lambda: menu.checked() == ["Ανατοκισμός"], "Right to set the option it moves to")
    expect(focused_name(menu), "Ανατοκισμός", "the focus after Right")
    program.keys(menu, "F1")
    lines = (HELP_SOURCES / "anatokismos.txt").read_text(encoding="utf-8-sig").splitlines()
    wait_until(lambda: menu.list_items("Βοήθεια") == lines, "F1 to show the help of the option set")
    menu.focus("push button", "Επιλογή")
    program.keys(menu, "Return")
    program.window("ΤΥΠΟΣ ΑΝΑΤΟΚΙΣΜΟΥ")


def help_by_f1(program, window, help_file):
    """F1 in the window shows the help file in a help window of its own, which Escape closes; its lines."""
    program.keys(window, "F1")
    help_window = program.window(HELP)
    lines = (HELP_SOURCES / help_file).read_text(encoding="utf-8-sig").splitlines()
    wait_until(lambda: help_window.list_items(HELP) == lines, f"F1 in {window.title!r} to show {help_file}")
    program.keys(help_window, "Escape")
    program.closed(HELP)
    wait_until(window.active, f"{window.title!r} to be active again")
    return lines


@test
def rivokal_help_by_f1_in_the_windows_and_the_schedule(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    form2 = open_window(program, *FUNCTIONS[0])
    help_by_f1(program, form2, "tokos.txt")
    form2.press("Έξοδος")
    program.closed(FUNCTIONS[0][1])
    form9 = open_window(program, *FUNCTIONS[7])
    if not any("«Πίνακας εξόφλησης»" in line for line in help_by_f1(program, form9, "dosi.txt")):
        raise Failed("Form9's help does not name «Πίνακας εξόφλησης»")
    fill(form9, [("Επιτόκιο", "0.5"), ("Διάρκεια Χρήσης", "360"), ("Ποσό Πληρωμής", "150000")])
    form9.press(SCHEDULE)
    help_by_f1(program, program.window(SCHEDULE), "pinakas.txt")


@test
def rivokal_refused_number_result_and_copy_by_keys(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, *FUNCTIONS[1])
    program.typed(window, "1 000")
    for text in ("10", "2"):
        program.keys(window, "Tab")
        program.typed(window, text)
    program.keys(window, "Return")
    box = program.box(NOT_A_NUMBER)
    program.keys(box, "Return")
    program.gone(box)
    refused = focus_reaches(window, "Αρχικό Κεφάλαιο", "after the refusal")
    expect(window.selection(refused), "1 000", "the text selected in the refused box")

    program.typed(window, "1000")
    program.keys(window, "Return")
    sentence = "Το Κεφάλαιο μετά από 2 έτη θα είναι : 1210.00"
    result = focus_reaches(window, sentence, "after the calculation")
    expect(role_of(result), "label", "the role of the focused result")
    program.keys(window, "ctrl+c")
    wait_until(lambda: program.screen.clipboard() == sentence, "Ctrl+C to copy the whole result")


@test
def tarvelon_by_keys_and_copy_of_the_result(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    window = program.window(TARVELON)
    window.select("Euresi tokou gia ena poso")
    window.focus("push button", "Calculate")
    program.keys(window, "Return")
    answer_each_by_keys(program, [("Dose Kefalaio k:", "1000"), ("Dose epitokio r:", "8"), ("Dose meres:", "360")])
    sentence = "O tokos einai: t= 80"
    box = program.box(sentence)
    program.keys(box, "ctrl+c")
    wait_until(lambda: program.screen.clipboard() == sentence, "Ctrl+C to copy the result box's text")
    program.keys(box, "Return")
    program.gone(box)
