"""Qt's own save, overwrite and print dialogs in Rivokal under a Greek desktop: every word Qt's code
supplies there is Greek, read over the accessibility bus."""

import pathlib
import re
import tempfile

from common import RIVOKAL_BUTTONS, SCHEDULE, expect, fill, open_window, test
from desktop import act, children, named, role_of, showing
from support import Failed, wait_until

LATIN_WORD = re.compile(r"[A-Za-z]{2,}")
# Units and kinds of file are written in Latin letters in Greek too.
SYMBOLS = {"PDF", "CSV", "csv", "pdf", "mm", "in", "pt", "DD", "CC"}
# Their rows are the system's: files, folders, places and printers; their column headers are Qt's. A
# list of choices is named by the choice it shows.
VIEWS = {"list", "table", "tree table", "tree", "combo box"}


def shown_texts(window):
    """The title, and the name and tool tip (description) of every control on view, but what is typed
    in a text box, the rows of views and the choice a list shows."""
    window.refresh()
    texts = [window.title]

    def visit(accessible):
        for child in children(accessible):
            if not showing(child):
                continue
            role = role_of(child)
            if role not in ("text", "combo box") and child.name:
                texts.append(child.name)
            if child.description:
                texts.append(child.description)
            if role in VIEWS:
                texts.extend(c.name for c in children(child) if role_of(c) == "table column header")
            else:
                visit(child)

    visit(window.accessible)
    return texts


def expect_greek(window, what, file_name=""):
    """Every text shown is Greek, but for units, kinds of file and the name of the file chosen."""
    texts = [text.replace(file_name, "") if file_name else text for text in shown_texts(window)]
    latin = [text for text in texts if any(w not in SYMBOLS for w in LATIN_WORD.findall(text))]
    if latin:
        raise Failed(f"{what} shows texts that are not Greek: {latin}")


def press_any(window, caption):
    """Presses the button of that name, a push button or a tool button that toggles."""
    for role, action in (("push button", "Press"), ("toggle button", "Toggle")):
        found = named(window.accessible, role, caption)
        if found is not None:
            act(found, action)
            return
    raise Failed(f"{window.title!r} has no button {caption!r}; it has {window.inventory()}")


@test
def rivokal_save_overwrite_and_print_dialogs_speak_greek(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL="el_GR.UTF-8")
    form9 = open_window(program, "Τοκοχρεωλύσιο", "Τοκοχρεολύσιο")
    fill(form9, [("Επιτόκιο", "0,5"), ("Διάρκεια Χρήσης", "12"), ("Ποσό Πληρωμής", "1.000")])
    form9.press(SCHEDULE)
    schedule = program.window(SCHEDULE)

    with tempfile.TemporaryDirectory(prefix="e2e-words-") as folder:
        existing = pathlib.Path(folder) / "loan.csv"
        existing.write_text("kept\n", encoding="utf-8")
        program.keys(schedule, "ctrl+s")
        dialog = program.window("Αποθήκευση")
        expect(dialog.text_of(dialog.control("text", "Όνομα αρχείου:")), "Πίνακας εξόφλησης.csv", "the name proposed")
        press_any(dialog, "Προβολή λεπτομερειών")
        wait_until(lambda: "Ημερομηνία τροποποίησης" in shown_texts(dialog), "the detail view's column headers")
        expect_greek(dialog, "the save dialog")
        dialog.type("Όνομα αρχείου:", str(existing))
        dialog.press("Αποθήκευση")
        question = program.box(f"Το {existing.name} υπάρχει ήδη.\nΘέλετε να αντικατασταθεί;")
        expect_greek(question, "the overwrite question", existing.name)
        question.press("Όχι")
        program.gone(question)
        dialog.press("Άκυρο")
        program.closed("Αποθήκευση")
        expect(existing.read_text(encoding="utf-8"), "kept\n", "the file the user chose not to replace")

    program.keys(schedule, "ctrl+p")
    printing = program.window("Εκτύπωση")
    printing.press("Επιλογές >>")
    wait_until(lambda: "Επιλογές <<" in shown_texts(printing), "the print options on view")
    expect_greek(printing, "the print dialog")
    printing.press("Ιδιότητες")
    properties = program.window("Ιδιότητες εκτυπωτή")
    expect_greek(properties, "the printer properties")
    properties.press("Άκυρο")
    program.closed("Ιδιότητες εκτυπωτή")
    printing.press("Άκυρο")
    program.closed("Εκτύπωση")
