"""«Δάνειο κυμαινόμενου επιτοκίου» typed by real keys under el_GR.UTF-8: a housing loan whose base rises,
the path typed into its growing table, the result heard first with the instalments after each reset;
a path value before instalment 2 refused in its cell; the schedule with the same changes; the help by
F1."""

from common import RIVOKAL_BUTTONS, REFUSED, SCHEDULE, expect, expect_box, open_window, result_label, test, typed_in_turn
from keyboard_tests import help_by_f1
from schedule_tests import focus_on, focused_name
from support import wait_until
from xwindows import keyboard_layout

GREEK = "el_GR.UTF-8"
FLOATING = ("Κυμαινόμενο επιτόκιο", "Δάνειο κυμαινόμενου επιτοκίου")
PATH = "Πορεία επιτοκίου βάσης"


def enter_loan(program, session, window, path):
    """150.000 over 300 months at 2,10 + 2 (the levy and the resets as the window opens), then each row of
    the path typed into its table: typing opens a cell, Enter keeps it, the arrows move."""
    typed_in_turn(program, window, ["150.000", "300", "2,10", "2"])
    with keyboard_layout(session.screen, "gr"):
        program.keys(window, "alt+Greek_rho")
    focus_on(window, PATH, "after Alt+Ρ, the mnemonic of its frame")
    for period, base in path:
        program.typed(window, period)
        program.keys(window, "Return", "Right")
        program.typed(window, base)
        program.keys(window, "Return", "Down", "Left")


@test
def floating_rate_loan_by_keys_shows_the_instalment_after_each_reset(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *FLOATING)
    help_by_f1(program, window, "kymainomeno.txt")
    enter_loan(program, session, window, [("13", "2,60"), ("25", "3,10")])
    window.press("Υπολογισμός")
    shown = result_label(window, "Ποσό δανείου 150.000,00 σε 300 μήνες")
    lines = shown.splitlines()
    expect(lines[1], "Δόση: 810,09 · 851,21 από τη δόση 13 · 892,01 από τη δόση 25 · τελευταία 890,30",
           "the instalments")
    expect(lines[-1], "Πραγματικό ετήσιο επιτόκιο (χωρίς έξοδα): 4,30 %", "the rate of charge")
    # The result is what a screen reader speaks first: the focus is on it.
    wait_until(lambda: (focused_name(window) or "").startswith("Ποσό δανείου 150000,00"),
               f"the focus on the result; it is on {focused_name(window)!r}")

    window.press("Πίνακας εξόφλησης")
    schedule = program.window(SCHEDULE)
    wait_until(lambda: any("δόση 810,09" in label for label in schedule.labels()),
               "the schedule's line of the loan with its first instalment")
    program.keys(schedule, "Escape")
    program.closed(SCHEDULE)


@test
def floating_rate_loan_refuses_a_path_value_before_instalment_2_in_its_cell(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *FLOATING)
    enter_loan(program, session, window, [("1", "2,60")])
    window.press("Υπολογισμός")
    expect_box(program, "Από δόση (γραμμή 1): πρέπει να είναι ακέραιος αριθμός από 2 έως 300.", REFUSED,
               "the refusal's title")
    # The refused cell is open with its text selected: typing replaces it.
    program.typed(window, "13")
    program.keys(window, "Return")
    window.press("Υπολογισμός")
    shown = result_label(window, "Ποσό δανείου 150.000,00 σε 300 μήνες")
    expect("851,21 από τη δόση 13" in shown, True, f"the reset at 13 in {shown!r}")
