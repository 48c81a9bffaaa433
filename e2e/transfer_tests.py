"""«Μεταφορά δανείου» typed by real keys under el_GR.UTF-8: a housing loan moved with its costs paid
today, and a consumer loan whose saving and rate of charge disagree; the saving, the month the move pays
off and both ΣΕΠΠΕ read back, the result heard first; the help by F1."""

from common import RIVOKAL_BUTTONS, expect, heard, open_window, result_label, table, test
from desktop import Window
from keyboard_tests import help_by_f1
from support import wait_until

GREEK = "el_GR.UTF-8"
TRANSFER = ("Μεταφορά δανείου", "Μεταφορά δανείου")
FIGURES = "Σύγκριση"


def enter(program, window, stops):
    """From the first box, each stop's text typed over what it holds, None keeping it; Tab between the
    stops, then Enter."""
    window.focus("text", window.editable_texts()[0])
    for at, stop in enumerate(stops):
        if at:
            program.keys(window, "Tab")
        if stop is not None:
            program.keys(window, "ctrl+a")
            program.typed(window, stop)
    program.keys(window, "Return")


def row_of(window, caption):
    """The figures of the table's row with that caption, as they are heard."""
    grid = window.control("table", FIGURES)
    rows = [Window.table_row(grid, row) for row in range(grid.queryTable().nRows)]
    return next((row for row in rows if row[0] == caption), None)


# The boxes in the order of the keyboard (balance, rate, levy, months left, fee; the new rate, levy,
# months, costs in € and as a share, monthly fee; None keeps what the box shows), the line of the saving,
# the ΣΕΠΠΕ row and that of the rate of charge of moving, and the line on the two measures.
CASES = [
    ("housing_costs_paid_today",
     ["120.000", "4,50", "0,12", "240", None, "3,20", "0,12", None, "1.200"],
     "Καθαρό όφελος 18.497,43 €· η μεταφορά αποσβένεται τον 10ο μήνα. Τα 1.200,00 € που πληρώνετε σήμερα "
     "τα έχουν επιστρέψει οι δόσεις τον 15ο μήνα.",
     ["ΣΕΠΠΕ", "4,72 %", "3,49 %", ""],
     ["Πραγματικό κόστος μεταφοράς (%)", "", "3,49 %, χαμηλότερο", "-1,23 μονάδες"],
     None),
    ("consumer_the_two_measures_disagree",
     ["8.000", "11,50", "0,60", "36", "1", "8,90", "0,60", None, "150", "1"],
     "Καθαρό όφελος 43,94 €· η μεταφορά αποσβένεται τον 25ο μήνα. Τα 310,00 € που πληρώνετε σήμερα τα "
     "έχουν επιστρέψει οι δόσεις τον 32ο μήνα.",
     ["ΣΕΠΠΕ", "12,79 %", "12,14 %", ""],
     ["Πραγματικό κόστος μεταφοράς (%)", "", "12,94 %", "+0,15 μονάδες"],
     "Στο σύνολο κερδίζετε 43,94 €, αλλά το πραγματικό κόστος της μεταφοράς (12,94 %) είναι μεγαλύτερο από "
     "του σημερινού δανείου (12,79 %): τα έξοδα πληρώνονται τώρα και το όφελος έρχεται αργότερα."),
]


@table(CASES, lambda name, *_: f"transfer_{name}")
def transfer_by_keys(paths, session, name, stops, saving, aprc, moving, measures):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *TRANSFER)
    enter(program, window, stops)
    lines = result_label(window, "Σημερινό δάνειο: ").split("\n")
    expect(heard(saving) in lines, True, f"the saving and the month it pays off in {lines}")
    expect(measures is None or heard(measures) in lines, True, f"the line on the two measures in {lines}")
    wait_until(lambda: row_of(window, "ΣΕΠΠΕ"), "the table of figures")
    expect(row_of(window, "ΣΕΠΠΕ"), aprc, "both ΣΕΠΠΕ")
    expect(row_of(window, "Πραγματικό κόστος μεταφοράς (%)"), moving, "the rate of charge of moving")
    # The result is what a screen reader speaks first: the focus is on it.
    focused = wait_until(lambda: next((f for f in [window.focused()] if f and f.getRoleName() == "label"), None),
                         f"the focus on the result; it is on {window.focused()}")
    expect(focused.name.startswith("Σημερινό δάνειο: 120000,00" if name.startswith("housing")
                                   else "Σημερινό δάνειο: 8000,00"), True, f"the result heard, {focused.name!r}")


@test
def transfer_help_by_f1(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *TRANSFER)
    help_by_f1(program, window, "metafora.txt")
