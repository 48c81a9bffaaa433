"""Printing: Tarvelon, which never prints, has no Qt print support loaded; Rivokal prints the schedule's
pages to a PDF file from Qt's print dialog, and refuses at once, in the words of its save path, a file
name that is a FIFO, which the dialog's own check would open and wait on for ever."""

import os
import pathlib
import re
import subprocess
import tempfile

from common import MENU, RIVOKAL_BUTTONS, SCHEDULE, TARVELON, TARVELON_BUTTONS, test
from schedule_tests import ROW_60, open_schedule
from support import Failed, wait_until


def prints(program):
    """Whether the program has Qt's print support loaded."""
    return "libQt6PrintSupport" in pathlib.Path(f"/proc/{program.process.pid}/maps").read_text()


@test
def only_rivokal_has_print_support_and_a_print_to_a_file_writes_the_pages(paths, session):
    tarvelon = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    tarvelon.window(TARVELON)
    if prints(tarvelon):
        raise Failed("Tarvelon loaded Qt's print support")

    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    program.window(MENU)
    schedule = open_schedule(program)
    program.keys(schedule, "ctrl+p")
    printing = program.window("Εκτύπωση")
    with tempfile.TemporaryDirectory(prefix="e2e-print-") as folder:
        pdf_path = pathlib.Path(folder) / "printed.pdf"
        printing.type("Αρχείο εξόδου:", str(pdf_path))
        printing.press("Εκτύπωση")
        program.closed("Εκτύπωση")
        # The file is written whole, under its name at the end.
        wait_until(pdf_path.exists, "the printed PDF file")
        text = subprocess.run(["pdftotext", "-layout", str(pdf_path), "-"], capture_output=True, text=True,
                              check=True).stdout
        if not re.search(r"\b" + r" +".join(ROW_60) + r"\b", text):
            raise Failed("row 60 is not in the printed pages")


@test
def rivokal_refuses_to_print_to_a_fifo_and_its_print_dialog_stays(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    schedule = open_schedule(program)
    program.keys(schedule, "ctrl+p")
    printing = program.window("Εκτύπωση")
    with tempfile.TemporaryDirectory(prefix="e2e-print-") as folder:
        fifo = pathlib.Path(folder) / "pipe.pdf"
        os.mkfifo(fifo)
        printing.type("Αρχείο εξόδου:", str(fifo))
        printing.press("Εκτύπωση")
        # A program that opened the FIFO would hang there and show no box.
        box = program.box(f"Δεν είναι δυνατή η αποθήκευση στο αρχείο {fifo}\n"
                          "Το όνομα είναι σωλήνωσης (FIFO), όχι αρχείου· αντικαθίστανται μόνο αρχεία.")
        if box.shown_title != "Εκτύπωση":
            raise Failed(f"the refusal's title is {box.shown_title!r}")
        box.press(program.ok)
        wait_until(printing.active, "the print dialog back in front, for another name")
        if not fifo.is_fifo():
            raise Failed("the FIFO was replaced")
        printing.press("Άκυρο")
        program.closed("Εκτύπωση")
        wait_until(schedule.active, "the schedule window back in front")
        program.window(SCHEDULE)
