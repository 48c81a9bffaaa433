"""What the test files share: the list of tests, the expectations, and the programs' captions,
titles and ways into their windows."""

import pathlib
import re

from support import Failed, wait_until

HELP_SOURCES = pathlib.Path(__file__).resolve().parent.parent / "rivokal" / "Help"

RIVOKAL_BUTTONS = ("Εντάξει", "Άκυρο")
TARVELON_BUTTONS = ("OK", "Cancel")
MENU = "ΤΑΡΒΕΛΟΝ, ΚΑΛΥΒΡΟΣ"
TARVELON = "Tarvelon by Mendraki "
REFUSED = "Μη επιτρεπτή τιμή"
FAILED = "Σφάλμα υπολογισμού"
NOT_A_NUMBER = "Πρέπει να εισάγετε αριθμητική ποσότητα"
RATE_1 = "Δώστε το επιτόκιο για το 1ο έτος"
PICK_AN_OPTION = "Klikare kapoio apo ta Options!"
SCHEDULE = "Πίνακας εξόφλησης"

# Each Rivokal function's option in the menu and the title of its window, in the menu's order.
FUNCTIONS = [
    ("Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ"), ("Ανατοκισμός", "ΤΥΠΟΣ ΑΝΑΤΟΚΙΣΜΟΥ"),
    ("Μέσο Επιτόκιο", "ΥΠΟΛΟΓΙΣΜΟΣ ΜΕΣΟΥ ΕΠΙΤΟΚΙΟΥ"), ("Ποσοστό Υπερ/Υποτίμησης", "ΠΟΣΟΣΤΟ ΥΠΕΡ/ΥΠΟΤΙΜΗΣΗΣ"),
    ("Μελλοντική Αξία", "Υπολογισμός Μελλοντικής Αξίας"), ("Τόκος Περιόδου", "Τόκος Περιόδου"),
    ("Υπολογισμός Περιόδων", "Υπολογισμός Περιόδων"), ("Τοκοχρεωλύσιο", "Τοκοχρεολύσιο"), ("Επιτόκιο", "Επιτόκιο"),
    ("Κύριο Ποσό Πληρωμής", "Κύρια Πληρωμή"), ("Καθαρή Παρούσα Αξία", "Καθαρή Παρούσα Αξία"),
    ("Παρούσα Αξία", "Παρούσα Αξία"), ("Κόστος δανείου (ΣΕΠΠΕ)", "Κόστος δανείου (ΣΕΠΠΕ)"),
]


tests = []


def test(function):
    tests.append(function)
    return function


def table(rows, name):
    """Registers the check once per row, each run named name(*row) and given the row's values."""

    def register(check):
        for row in rows:
            def run(paths, session, row=row):
                check(paths, session, *row)

            run.__name__ = name(*row)
            tests.append(run)
        return check

    return register


def expect(actual, expected, what):
    if actual != expected:
        raise Failed(f"{what}: expected {expected!r}, got {actual!r}")


def fill(window, boxes):
    """Types each (text box, text) pair into the window."""
    for box, text in boxes:
        window.type(box, text)


def typed_in_turn(program, window, texts):
    """From the window's first box, types each text by real keys and presses Tab after it; None skips a
    stop."""
    window.focus("text", window.editable_texts()[0])
    for at, text in enumerate(texts):
        if at > 0:
            program.keys(window, "Tab")
        if text is not None:
            program.typed(window, text)


def answer_each(program, answers):
    """Answers each (prompt, text) pair's input box in turn."""
    for prompt, text in answers:
        program.answer(prompt, text)


def answer_each_by_keys(program, answers):
    """Answers each (prompt, text) pair's input box in turn by real keys: the text, then Enter."""
    for prompt, text in answers:
        box = program.box(prompt)
        program.typed(box, text)
        program.keys(box, "Return")
        program.gone(box)


def expect_box(program, prompt, title, what):
    """Reads and closes the message box with that prompt, which must carry that title."""
    expect(program.acknowledge(prompt).shown_title, title, what)


def open_window(program, option, title):
    menu = program.window(MENU)
    menu.select(option)
    menu.press("Επιλογή")
    return program.window(title)


def heard(shown):
    """A shown text as the programs name it to a listener: its numbers without group signs (the
    expectations group with '.' or ',' between a digit and three more)."""
    return re.sub(r"(?<=\d)[.,](?=\d{3}(?!\d))", "", shown)


def result_label(window, prefix):
    """The label that a listener hears starting with the prefix as shown, once it shows."""
    return wait_until(lambda: next((l for l in window.labels() if l.startswith(heard(prefix))), None),
                      f"a result starting {heard(prefix)!r} in {window.title!r}")
