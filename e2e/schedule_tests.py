"""Form9's loan schedule: its rows and totals on screen, and the CSV (Ctrl+S) and PDF files it saves."""

import pathlib
import re
import subprocess
import tempfile

from common import RIVOKAL_BUTTONS, SCHEDULE, expect, fill, open_window, test
from desktop import Window
from support import Failed, wait_until

ROW_60 = ["60", "139781.66", "899.33", "698.91", "200.42", "0.00", "139581.24"]
SCHEDULE_TOTALS = ["Σύνολο", "", "323754.89", "173754.89", "150000.00", "0.00", ""]


def save_as(program, path):
    """Gives the path in the save dialog."""
    dialog = program.window("Αποθήκευση")
    dialog.type(dialog.editable_texts()[0], str(path))
    dialog.press("Αποθήκευση")
    wait_until(lambda: path.exists(), f"{path.name} to be written")


@test
def rivokal_schedule_of_form9_shows_its_rows_and_saves_them(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, "Τοκοχρεωλύσιο", "Τοκοχρεολύσιο")
    fill(window, [("Επιτόκιο", "0.5"), ("Διάρκεια Χρήσης", "360"), ("Ποσό Πληρωμής", "150000")])
    window.press(SCHEDULE)
    schedule = program.window(SCHEDULE)
    table = schedule.control("table", SCHEDULE)
    expect(Window.table_row(table, 59), ROW_60, "row 60")
    totals = Window.table_row(table, 360)
    expect(totals, SCHEDULE_TOTALS, "the totals")

    with tempfile.TemporaryDirectory(prefix="e2e-schedule-") as folder:
        csv_path = pathlib.Path(folder) / "loan.csv"
        program.keys(schedule, "ctrl+s")
        save_as(program, csv_path)
        lines = csv_path.read_text(encoding="utf-8").split("\n")
        rows = [line.split(",") for line in lines[lines.index("") + 2:] if line]
        expect(len(rows), 360, "the rows of the CSV file")
        for column in range(2, 6):
            cents = sum(round(float(row[column]) * 100) for row in rows)
            expect(f"{cents // 100}.{cents % 100:02d}", totals[column], f"the sum of column {column + 1}")

        pdf_path = pathlib.Path(folder) / "loan.pdf"
        schedule.press("Αποθήκευση")
        save_as(program, pdf_path)
        text = subprocess.run(["pdftotext", "-layout", str(pdf_path), "-"], capture_output=True, text=True,
                              check=True).stdout
        if not re.search(r"\b" + r" +".join(ROW_60) + r"\b", text):
            raise Failed("row 60 is not in the PDF file")
