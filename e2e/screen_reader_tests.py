"""A screen reader's user: Orca speaks each window's result after «Υπολογισμός», with only keys pressed,
and the voice is handed every amount whole, never split at a thousands dot by the symbol rules."""

import re

from common import FUNCTIONS, MENU, RIVOKAL_BUTTONS, SCHEDULE, open_window, test, typed_in_turn
from loan_cost_tests import type_loan
from support import Failed, wait_until

SENTENCE = "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι"
GREEK = "el_GR.UTF-8"
# An amount whose group sign reached the voice: «19 .644,44», or the dot read out between the digits.
SPLIT_AMOUNT = re.compile(r"\d\s*(\.|τελεία)\s*\d{3}(?!\d)")


def tab_to(program, window, name, presses=20):
    """Presses Tab until the control with that accessible name has the focus."""
    for _ in range(presses):
        focused = window.focused()
        if focused is not None and focused.name == name:
            return
        program.keys(window, "Tab")
    raise Failed(f"Tab never reached {name!r} in {window.title!r}")


def hears(reader, since, *parts):
    """What the voice was handed after line `since` once it holds every part, the utterances (a
    sentence each) joined; fails with what was said."""
    def said():
        text = " | ".join(reader.spoken()[since:])
        return text if all(part in text for part in parts) else None
    return wait_until(said, f"Orca to say {parts!r}; it said {reader.spoken()[since:][-12:]}")


def no_split_amount(reader, since):
    split = [line for line in reader.spoken()[since:] if SPLIT_AMOUNT.search(line)]
    if split:
        raise Failed(f"amounts split at their thousands dot reached the voice: {split}")


@test
def orca_speaks_the_result(paths, session):
    reader = session.start_screen_reader()
    since = len(reader.spoken())
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    menu = program.window(MENU)
    tab_to(program, menu, "Επιλογή")
    program.keys(menu, "Return")
    window = program.window(FUNCTIONS[0][1])
    for text in ("1000", "5", "90"):
        program.keys(window, "Tab")
        program.typed(window, text)
    program.keys(window, "Return")
    hears(reader, since, SENTENCE, "12,50")


def spoken_after_calculation(session, paths, window_names, type_case, *parts):
    """Opens the window under Greek numbers, types its case, presses Enter for «Υπολογισμός», and
    returns the line the voice was handed with the result, having checked that no amount was split."""
    reader = session.start_screen_reader()
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    option, title = window_names
    window = open_window(program, option, title)
    type_case(program, window)
    since = len(reader.spoken())
    program.keys(window, "Return")
    try:
        line = hears(reader, since, *parts)
    except Failed as error:
        focused = window.focused()
        raise Failed(f"{error}; the focus is on {focused.name if focused else None!r}") from None
    no_split_amount(reader, since)
    print(f"  {title}: the voice was handed {line!r}", flush=True)
    return line


def type_day_count(program, window):
    window.type("Από", "29/02/2024")
    window.type("Έως", "28/02/2025")
    typed_in_turn(program, window, ["10.000", "5"])


@test
def orca_speaks_the_day_count_whole(paths, session):
    spoken_after_calculation(
        session, paths, ("Τόκος μεταξύ ημερομηνιών",) * 2,
        type_day_count,
        "10000,00", "506,94", "500,00", "498,61", "10498,61", "359")


@test
def orca_speaks_the_deposit_whole(paths, session):
    spoken_after_calculation(
        session, paths, ("Τόκος κατάθεσης μετά φόρου",) * 2,
        lambda program, window: typed_in_turn(program, window, ["10.000", "2", "15", None, "12"]),
        "10000,00", "170,00", "10170,00")


def type_schedule(program, window):
    typed_in_turn(program, window, ["180.000", "4,25"])
    window.type("Αριθμός δόσεων", "360")
    window.focus("text", "Αριθμός δόσεων")


@test
def orca_speaks_the_schedule_whole(paths, session):
    spoken_after_calculation(session, paths, ("Πίνακας εξόφλησης δανείου", SCHEDULE), type_schedule,
                             "Χωρίς προπληρωμές", "Δόσεις 360", "885,49")


@test
def orca_speaks_the_loan_cost_whole(paths, session):
    def type_case(program, window):
        type_loan(program, window, ["15.000", "9,90", "0,60", "60", "150", "1", "0"])
        program.keys(window, "Tab", "Tab")  # past «Αντιγραφή Α → Β» to the first box of Β
        type_loan(program, window, ["15.000", "8,90", "0,60", "84", "300", "0", "2,50"])

    spoken_after_calculation(session, paths, ("Κόστος δανείου (ΣΕΠΠΕ)",) * 2, type_case, "19644,44", "11,99")
