"""Default interest typed by real keys under el_GR.UTF-8: the pieces of two years at the default rates, the
start before the rate table refused, a user's row added in «Πίνακας επιτοκίων…» and used after a restart
and removed again, a bad line of the user's file named while the shipped table serves, and F1."""

import os
import pathlib
import tempfile

from gi.repository import Atspi

from common import MENU, RIVOKAL_BUTTONS, REFUSED, expect, expect_box, heard, open_window, result_label, test, \
    typed_in_turn
from desktop import Window
from keyboard_tests import focused_name, help_by_f1
from support import wait_until

GREEK = "el_GR.UTF-8"
DEFAULT_INTEREST = ("Τόκος υπερημερίας", "Τόκος υπερημερίας")
PIECES = "Τόκος ανά διάστημα επιτοκίου"
RATE_TABLE = "Πίνακας επιτοκίων"
LAST_ROW = "Επιτόκια: {}, τελευταία γραμμή {}· μετά από αλλαγή του επιτοκίου της ΕΚΤ προσθέστε γραμμή."


def data_folder(session):
    """A data folder of the test's own, so that no other test meets the rows it keeps."""
    return tempfile.mkdtemp(prefix="data-", dir=session.runtime.name)


def user_file(folder):
    return pathlib.Path(folder) / "rivokal" / "epitokia_yperimerias.txt"


def rows_of(table):
    Atspi.Accessible.clear_cache(table)
    return table.queryTable().nRows


def footnote(window, source, date):
    expected = LAST_ROW.format(source, date)
    wait_until(lambda: expected in window.labels(), f"the footnote {expected!r}; labels {window.labels()}")


@test
def default_interest_two_years_piece_by_piece(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DEFAULT_INTEREST)
    typed_in_turn(program, window, ["1.000,50", "01/01/2024", "31/12/2025"])
    program.keys(window, "Return")
    shown = result_label(window, "Κεφάλαιο 1.000,50 με τόκο υπερημερίας από 01/01/2024 έως 31/12/2025, 731 ημέρες "
                                 "σε 9 διαστήματα (ημερολογιακό έτος)")
    expect(shown.endswith(heard("τόκος 210,52, κεφάλαιο με τόκο 1.211,02.")), True, f"the totals in {shown!r}")
    wait_until(lambda: focused_name(window) == shown, f"the focus on the result; it is on {focused_name(window)!r}")
    table = window.control("table", PIECES)
    expect(Window.table_row(table, 0)[1:], ["163", "11,75", "52,36"], "the first piece")
    expect(Window.table_row(table, 4)[1:], ["49", "10,40", "13,96"], "the piece across the new year")
    expect(Window.table_row(table, 8)[1:], ["204", "9,40", "52,56"], "the last piece")
    expect(Window.table_row(table, 9)[3], "210,52", "the total")
    footnote(window, "Τράπεζα της Ελλάδος", "11/06/2025")


@test
def default_interest_a_start_before_the_rate_table_is_refused(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DEFAULT_INTEREST)
    typed_in_turn(program, window, ["1.000", "13/12/2011", "31/12/2012"])
    program.keys(window, "Return")
    expect_box(program, "Η ημερομηνία «Από» πρέπει να είναι από 14/12/2011 (αρχή του πίνακα επιτοκίων).", REFUSED,
               "the refusal's title")
    wait_until(lambda: focused_name(window) == "Από", f"the focus back in «Από»; it is on {focused_name(window)!r}")


@test
def default_interest_a_users_row_serves_after_a_restart_and_is_removed(paths, session):
    folder = data_folder(session)
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK, XDG_DATA_HOME=folder)
    window = open_window(program, *DEFAULT_INTEREST)
    window.press("Πίνακας επιτοκίων…")
    rates = program.window(RATE_TABLE)
    table = rates.control("table", RATE_TABLE)
    expect(rows_of(table), 25, "the rows shipped")
    for box, text in (("Από", "01/01/2026"), ("Δικαιοπρακτικός (%)", "7,15"), ("Υπερημερίας (%)", "9,15"),
                      ("Πηγή", "ΕΚΤ + 5 / + 7")):
        rates.type(box, text)
    rates.press("Προσθήκη")
    wait_until(lambda: rows_of(table) == 26, "the row added")
    expect(user_file(folder).read_text(encoding="utf-8"), "01/01/2026;7,15;9,15;ΕΚΤ + 5 / + 7\n", "the user's file")
    rates.press("Έξοδος")
    program.closed(RATE_TABLE)
    footnote(window, "ΕΚΤ + 5 / + 7", "01/01/2026")
    window.press("Έξοδος")
    program.closed(DEFAULT_INTEREST[1])
    program.window(MENU).press("Έξοδος")
    expect(program.exited(), 0, "the exit status")

    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK, XDG_DATA_HOME=folder)
    window = open_window(program, *DEFAULT_INTEREST)
    footnote(window, "ΕΚΤ + 5 / + 7", "01/01/2026")
    typed_in_turn(program, window, ["1.000", "01/01/2026", "31/01/2026"])
    program.keys(window, "Return")
    result_label(window, "Κεφάλαιο 1.000,00 με τόκο υπερημερίας από 01/01/2026 έως 31/01/2026, 31 ημέρες σε 1 "
                         "διάστημα (ημερολογιακό έτος): τόκος 7,77")
    expect(Window.table_row(window.control("table", PIECES), 0)[2], "9,15", "the user's rate")
    window.press("Πίνακας επιτοκίων…")
    rates = program.window(RATE_TABLE)
    # The table opens on its last row, the user's.
    rates.press("Αφαίρεση")
    wait_until(lambda: rows_of(rates.control("table", RATE_TABLE)) == 25, "the row removed")
    expect(user_file(folder).read_text(encoding="utf-8"), "", "the user's file")
    rates.press("Έξοδος")
    program.closed(RATE_TABLE)
    footnote(window, "Τράπεζα της Ελλάδος", "11/06/2025")


@test
def default_interest_a_bad_line_of_the_users_file_is_named_and_the_table_serves(paths, session):
    folder = data_folder(session)
    path = user_file(folder)
    os.makedirs(path.parent)
    path.write_text("01/01/2026;7,15;9,15;ΕΚΤ\n32/01/2026;7,15;9,15;ΕΚΤ\n", encoding="utf-8")
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK, XDG_DATA_HOME=folder)
    menu = program.window(MENU)
    menu.select(DEFAULT_INTEREST[0])
    menu.press("Επιλογή")
    expect_box(program, f"Ο πίνακας επιτοκίων διαβάστηκε χωρίς:\n{path}, γραμμή 2: η ημερομηνία δεν υπάρχει\n"
                        "Οι υπόλοιπες γραμμές του πίνακα ισχύουν.", RATE_TABLE, "the box's title")
    window = program.window(DEFAULT_INTEREST[1])
    footnote(window, "ΕΚΤ", "01/01/2026")
    typed_in_turn(program, window, ["5.000", "01/07/2025", "30/09/2025"])
    program.keys(window, "Return")
    result_label(window, "Κεφάλαιο 5.000,00 με τόκο υπερημερίας από 01/07/2025 έως 30/09/2025, 92 ημέρες σε 1 "
                         "διάστημα (ημερολογιακό έτος): τόκος 118,47")
    expect(path.read_text(encoding="utf-8").count("\n"), 2, "the user's file as it was")


@test
def default_interest_help_by_f1(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *DEFAULT_INTEREST)
    help_by_f1(program, window, "yperimeria.txt")
