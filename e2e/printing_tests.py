"""Printing: neither program loads Qt's print support to start, Rivokal loads it with the print dialog
and prints the schedule's pages to a PDF file from it, and a Rivokal without its print module says so
in a box."""

import pathlib
import re
import shutil
import subprocess
import tempfile

from common import MENU, RIVOKAL_BUTTONS, SCHEDULE, TARVELON, TARVELON_BUTTONS, test
from desktop import Box, prompt_of
from schedule_tests import ROW_60, open_schedule
from support import Failed, wait_until

CANNOT_PRINT = "Δεν είναι δυνατή η εκτύπωση\nΛείπει ή είναι κατεστραμμένο το τμήμα εκτύπωσης του προγράμματος· " \
               "εγκαταστήστε το πρόγραμμα ξανά.\n"


def prints(program):
    """Whether the program has Qt's print support loaded."""
    return "libQt6PrintSupport" in pathlib.Path(f"/proc/{program.process.pid}/maps").read_text()


@test
def print_support_is_loaded_only_to_print_and_a_print_to_a_file_writes_the_pages(paths, session):
    tarvelon = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    tarvelon.window(TARVELON)
    if prints(tarvelon):
        raise Failed("Tarvelon loaded Qt's print support to start")

    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    program.window(MENU)
    schedule = open_schedule(program)
    if prints(program):
        raise Failed("Rivokal loaded Qt's print support before a print")
    program.keys(schedule, "ctrl+p")
    printing = program.window("Εκτύπωση")
    if not prints(program):
        raise Failed("the print dialog shows without Qt's print support")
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
def rivokal_without_its_print_module_says_it_cannot_print(paths, session):
    with tempfile.TemporaryDirectory(prefix="e2e-print-") as root:
        alone = pathlib.Path(root) / "bin" / "rivokal"
        alone.parent.mkdir()
        shutil.copy2(paths.rivokal, alone)
        program = session.start(str(alone), *RIVOKAL_BUTTONS)
        schedule = open_schedule(program)
        program.keys(schedule, "ctrl+p")

        def told():
            return next((w for w in program.windows() if w.name == "Εκτύπωση"
                         and (prompt_of(w) or "").startswith(CANNOT_PRINT)), None)

        box = Box(wait_until(told, f"a box saying {CANNOT_PRINT!r}; on screen: {program.describe()}"))
        if str(alone.parent / "print_module.so") not in prompt_of(box.accessible):
            raise Failed(f"the box does not name the module looked for: {prompt_of(box.accessible)!r}")
        box.press(program.ok)
        wait_until(lambda: schedule.active(), "the schedule window back in front")
        program.window(SCHEDULE)
