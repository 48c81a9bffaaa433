"""A screen reader's user: Orca speaks each window's result after «Υπολογισμός», with only keys pressed,
and the voice is handed every amount whole, never split at a thousands dot by the symbol rules."""

import re

from affordability_tests import CASES as AFFORDABILITY_CASES, enter as affordability_enter
from common import FUNCTIONS, MENU, RIVOKAL_BUTTONS, SCHEDULE, open_window, test, typed_in_turn
from desktop import Window
from floating_tests import FLOATING, enter_loan
from loan_cost_tests import PAIR_A, PAIR_B, type_loan
from transfer_tests import CASES as TRANSFER_CASES, enter as transfer_enter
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
    """The utterances (a sentence each) the voice was handed after line `since`, from the first that
    holds a part of the result, once they hold every part; fails with what was said."""
    def said():
        lines = reader.spoken()[since:]
        start = next((at for at, line in enumerate(lines) if any(part in line for part in parts)), len(lines))
        result = lines[start:]
        return result if all(any(part in line for line in result) for part in parts) else None
    return wait_until(said, f"Orca to say {parts!r}; it said {reader.spoken()[since:][-12:]}")


def no_split_amount(lines):
    split = [line for line in lines if SPLIT_AMOUNT.search(line)]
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


def spoken_after_calculation(session, paths, window_names, calculate, *parts):
    """Opens the window under Greek numbers and calculates its case (typed, then Enter for
    «Υπολογισμός»); checks that the voice was handed the result's parts with no amount split, and
    prints what it was handed."""
    reader = session.start_screen_reader()
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    option, title = window_names
    window = open_window(program, option, title)
    since = len(reader.spoken())
    calculate(program, window)
    try:
        said = hears(reader, since, *parts)
    except Failed as error:
        focused = window.focused()
        raise Failed(f"{error}; the focus is on {focused.name if focused else None!r}") from None
    no_split_amount(said)
    print(f"  {title}: the voice was handed {' | '.join(said)!r}", flush=True)


def then_enter(type_case):
    """A case typed, then Enter, which presses «Υπολογισμός»."""
    def calculate(program, window):
        type_case(program, window)
        program.keys(window, "Return")
    return calculate


def type_day_count(program, window):
    window.type("Από", "29/02/2024")
    window.type("Έως", "28/02/2025")
    typed_in_turn(program, window, ["10.000", "5"])


@test
def orca_speaks_the_day_count_whole(paths, session):
    spoken_after_calculation(
        session, paths, ("Τόκος μεταξύ ημερομηνιών",) * 2,
        then_enter(type_day_count),
        "10000,00", "506,94", "500,00", "498,61", "10498,61", "359")


@test
def orca_speaks_the_deposit_whole(paths, session):
    spoken_after_calculation(
        session, paths, ("Τόκος κατάθεσης μετά φόρου",) * 2,
        then_enter(lambda program, window: typed_in_turn(program, window, ["10.000", "2", "15", None, "12"])),
        "10000,00", "170,00", "10170,00")


def type_schedule(program, window):
    typed_in_turn(program, window, ["180.000", "4,25"])
    # Orca slows the keys down: the rate's last key must have reached its box before the focus moves on.
    rate = window.focused()
    wait_until(lambda: Window.text_of(rate) == "4,25", f"the rate typed; its box holds {Window.text_of(rate)!r}")
    window.type("Αριθμός δόσεων", "360")
    window.focus("text", "Αριθμός δόσεων")


@test
def orca_speaks_the_schedule_whole(paths, session):
    spoken_after_calculation(session, paths, ("Πίνακας εξόφλησης δανείου", SCHEDULE), then_enter(type_schedule),
                             "Χωρίς προπληρωμές", "Δόσεις 360", "885,49")


@test
def orca_speaks_the_loan_cost_whole(paths, session):
    def type_case(program, window):
        type_loan(program, window, PAIR_A)
        program.keys(window, "Tab", "Tab")  # past «Αντιγραφή Α → Β» to the first box of Β
        type_loan(program, window, PAIR_B)

    spoken_after_calculation(session, paths, ("Κόστος δανείου (ΣΕΠΠΕ)",) * 2, then_enter(type_case), "19644,44",
                             "11,99")


@test
def orca_speaks_the_largest_loan_whole(paths, session):
    stops = AFFORDABILITY_CASES[0][1]
    spoken_after_calculation(session, paths, ("Πόσο μπορώ να δανειστώ",) * 2,
                             lambda program, window: affordability_enter(program, window, stops), "180000,00",
                             "820,39")


@test
def orca_speaks_the_loan_transfer_whole(paths, session):
    stops = TRANSFER_CASES[0][1]
    spoken_after_calculation(session, paths, ("Μεταφορά δανείου",) * 2,
                             lambda program, window: transfer_enter(program, window, stops), "18497,43")


def type_default_interest(program, window):
    window.type("Από", "01/01/2024")
    window.type("Έως", "31/12/2025")
    typed_in_turn(program, window, ["1.000,50"])


@test
def orca_speaks_the_default_interest_whole(paths, session):
    spoken_after_calculation(session, paths, ("Τόκος υπερημερίας",) * 2, then_enter(type_default_interest),
                             "1000,50", "210,52", "1211,02")



@test
def orca_speaks_the_floating_rate_loan_whole(paths, session):
    def calculate(program, window):
        enter_loan(program, session, window, [("13", "2,60")])
        window.press("Υπολογισμός")

    spoken_after_calculation(session, paths, FLOATING, calculate, "150000,00", "810,09", "851,21")
