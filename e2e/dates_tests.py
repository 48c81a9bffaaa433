"""Interest between two dates and a deposit after tax, typed by real keys under el_GR.UTF-8: the three
day counts side by side, an impossible date refused with the focus back in its box, the calendar button
writing a date, a deposit's net interest, and each window's help by F1."""

from common import RIVOKAL_BUTTONS, REFUSED, expect, expect_box, open_window, result_label, test, typed_in_turn
from desktop import Window
from keyboard_tests import focused_name, help_by_f1
from support import wait_until

GREEK = "el_GR.UTF-8"
DAY_COUNT = ("Τόκος μεταξύ ημερομηνιών", "Τόκος μεταξύ ημερομηνιών")
DEPOSIT = ("Τόκος κατάθεσης μετά φόρου", "Τόκος κατάθεσης μετά φόρου")
FIGURES = "Τόκος ανά βάση ημερών"


@test
def dates_interest_on_the_three_bases_side_by_side(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DAY_COUNT)
    typed_in_turn(program, window, ["10.000", "5", "29/02/2024", "28/02/2025"])
    program.keys(window, "Return")
    table = window.control("table", FIGURES)
    wait_until(lambda: Window.table_row(table, 1)[1], "the interest to show")
    expect(Window.table_row(table, 0), ["Ημέρες", "365", "365", "359"], "the days")
    expect(Window.table_row(table, 1), ["Τόκος", "506,94", "500,00", "498,61"], "the interest")
    result_label(window, "Κεφάλαιο 10.000,00 με επιτόκιο 5 % από Πέμπτη 29/02/2024 έως Παρασκευή 28/02/2025")


@test
def dates_an_impossible_date_is_refused_with_the_focus_back_in_its_box(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DAY_COUNT)
    typed_in_turn(program, window, ["10.000", "5", "01/01/2025", "31/04/2025"])
    program.keys(window, "Return")
    expect_box(program, "Η ημερομηνία «Έως» δεν υπάρχει: 31/04/2025.", REFUSED, "the refusal's title")
    wait_until(lambda: focused_name(window) == "Έως", f"the focus back in «Έως»; it is on {focused_name(window)!r}")
    # Typed over, the refused text is gone whole: it was selected.
    program.typed(window, "30/04/2025")
    program.keys(window, "Return")
    table = window.control("table", FIGURES)
    wait_until(lambda: Window.table_row(table, 0)[1] == "119", "the days to 30/04/2025")


@test
def dates_the_calendar_button_sets_a_date(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DAY_COUNT)
    window.type("Από", "28/02/2025")
    window.press("Ημερολόγιο για «Από»")
    wait_until(lambda: session.screen.popups(program.process.pid), "the calendar")
    # The calendar opens on the box's date and has the keyboard: the next day, then Enter.
    session.screen.keys("Right", "Return")
    box = window.control("text", "Από")
    wait_until(lambda: Window.text_of(box) == "01/03/2025", f"the calendar to write 01/03/2025; the box holds "
                                                            f"{Window.text_of(box)!r}")


@test
def dates_deposit_interest_after_tax(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DEPOSIT)
    # Capital, rate, the tax (15 already, typed over), the set term «Σε μήνες», its months.
    typed_in_turn(program, window, ["10.000", "2", "15", None, "12"])
    program.keys(window, "Return")
    shown = result_label(window, "Κεφάλαιο 10.000,00 με επιτόκιο 2 % για 12 μήνες, φόρος 15 %")
    expect(shown.splitlines()[3], "Καθαρός τόκος: 170,00", "the net interest")


@test
def dates_help_by_f1_in_both_windows(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    for function, help_file in ((DAY_COUNT, "imerominies.txt"), (DEPOSIT, "katathesi.txt")):
        window = open_window(program, *function)
        help_by_f1(program, window, help_file)
        window.press("Έξοδος")
        program.closed(function[1])
