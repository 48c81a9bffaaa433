"""The menu's second frame and the loan-cost window, by real keys under a Greek locale: two offers
side by side, the longer one with the lower rate of charge and the higher total, saved as CSV and PDF
and read back; the plans banks print (a card, a grace, a loan repaid at its end), and the schedule of
the grace; and one offer typed as German, English and French numeric settings write it."""

import pathlib
import subprocess
import tempfile

from common import FUNCTIONS, MENU, RIVOKAL_BUTTONS, expect, heard, open_window, result_label, table, test
from desktop import Window, children, named, role_of
from support import Failed, wait_until

LOAN_COST = "Κόστος δανείου (ΣΕΠΠΕ)"
FIGURES = "Αποτελέσματα"
WARNING = "Το Β έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα."
DECISION = ("Το Α κοστίζει συνολικά 1.458,96 λιγότερα.\n"
            "Το Β έχει μικρότερη μηνιαία καταβολή κατά 74,75, για 24 μήνες περισσότερους.")
# The boxes of a loan in the order of the keyboard: amount, rate, levy, months, the plan's type (a list:
# "Down" picks «Σταθερό χρεολύσιο», None keeps «Ίσες δόσεις»), grace, balance at maturity, fee up front,
# its share, monthly and yearly fees.
PAIR_A = ["15.000", "9,90", "0,60", "60", None, "0", "0", "150", "1", "0", "0"]
PAIR_B = ["15.000", "8,90", "0,60", "84", None, "0", "0", "300", "0", "2,50", "0"]
TYPE_BOX = 4


def options_in(menu, frame):
    """The captions of the option buttons in the frame with that caption, in their order."""
    group = next(d for d in (named(menu.accessible, role, frame) for role in ("panel", "grouping", "filler"))
                 if d is not None)
    return [c.name for c in children(group) if role_of(c) == "radio button"]


def type_loan(program, window, texts):
    """Types one loan's boxes from the focused one on, each over what the box held, Tab between them;
    the plan's list takes None (kept) or "Down"."""
    for index, text in enumerate(texts):
        if index:
            program.keys(window, "Tab")
        if index == TYPE_BOX:
            if text is not None:
                program.keys(window, text)
            continue
        program.keys(window, "ctrl+a")
        program.typed(window, text)


def figures(window):
    """Each row of the table of figures, its caption and its figures as they are heard."""
    grid = window.control("table", FIGURES)
    return [Window.table_row(grid, row) for row in range(grid.queryTable().nRows)]


def row_of(window, caption):
    return next((row for row in figures(window) if row[0] == caption), None)


@test
def rivokal_loan_cost_compares_two_offers_by_keys(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL="el_GR.UTF-8")
    menu = program.window(MENU)
    expect(options_in(menu, "Συναρτήσεις"), [option for option, _ in FUNCTIONS[:12]], "the twelve functions")
    expect(options_in(menu, "Δάνεια και καταθέσεις")[0], LOAN_COST, "the first entry of the second frame")
    # Down the first column of «Συναρτήσεις» and on into the frame below, then «Επιλογή».
    program.keys(menu, "Down", "Down", "Down", "Down")
    wait_until(lambda: menu.checked() == [LOAN_COST], "the arrows to reach the second frame")
    program.keys(menu, "Tab", "Return")
    window = program.window(LOAN_COST)

    type_loan(program, window, PAIR_A)
    program.keys(window, "Tab", "Tab")  # past «Αντιγραφή Α → Β» to the first box of Β
    type_loan(program, window, PAIR_B)
    program.keys(window, "Return")
    wait_until(lambda: row_of(window, "ΣΕΠΠΕ"), "the figures")
    # The lower of each row is heard to be lower, and every amount whole.
    expect(row_of(window, "ΣΕΠΠΕ"), ["ΣΕΠΠΕ", "11,99 %", "10,99 %, χαμηλότερο", "-1,00 μονάδες"], "the ΣΕΠΠΕ")
    expect(row_of(window, "Συνολικό ποσό προς πληρωμή"),
           ["Συνολικό ποσό προς πληρωμή", "19644,44, χαμηλότερο", "21103,40", "+1458,96"], "the totals")
    summary = result_label(window, "Δάνειο Α: 15.000,00 με 9,9 %")
    expect(summary.endswith(heard(DECISION + "\n" + WARNING)), True, f"the lines that decide in {summary!r}")
    expect(window.focused().name.endswith(WARNING), True, "the focus on the lines that sum them up")

    with tempfile.TemporaryDirectory(prefix="e2e-offers-") as folder:
        csv_path = pathlib.Path(folder) / "offers.csv"
        program.keys(window, "ctrl+s")
        save_as(program, csv_path)
        lines = csv_path.read_text(encoding="utf-8").split("\n")
        fields = {line.split(";")[0]: line.split(";")[1:] for line in lines if ";" in line}
        expect(fields["Ποσό δανείου"], ["15000", "15000"], "both amounts in the CSV file")
        cents = [[round(float(figure.replace(",", ".")) * 100) for figure in fields[caption][:2]]
                 for caption in ("Σύνολο τόκων", "Σύνολο εξόδων", "Συνολικό ποσό προς πληρωμή")]
        for column in range(2):
            expect(cents[0][column] + cents[1][column] + 1500000, cents[2][column],
                   f"interest and fees adding up to the total of column {column + 1} of the CSV file")
        expect(heard(DECISION).split("\n")[0] in lines, True, f"the line that says which costs less in {lines}")

        pdf_path = pathlib.Path(folder) / "offers.pdf"
        window.press("Αποθήκευση…")
        save_as(program, pdf_path)
        text = " ".join(subprocess.run(["pdftotext", "-layout", str(pdf_path), "-"], capture_output=True,
                                       text=True, check=True).stdout.split())
        for shown in ("Συνολικό ποσό προς πληρωμή 19.644,44 21.103,40 +1.458,96",
                      "Το Α κοστίζει συνολικά 1.458,96 λιγότερα.", WARNING):
            if shown not in text:
                raise Failed(f"{shown!r} is not in the PDF file: {text!r}")


def save_as(program, path):
    """Gives the path in the save dialog, which opens proposing «Κόστος δανείου» as a CSV file."""
    dialog = program.window("Αποθήκευση")
    name = dialog.editable_texts()[0]
    expect(Window.text_of(dialog.control("text", name)), "Κόστος δανείου.csv", "the name proposed")
    dialog.type(name, str(path))
    dialog.press("Αποθήκευση")
    wait_until(lambda: path.exists(), f"{path.name} to be written")


# The plans banks print: the boxes of Α, the first rows of the table and what the line of Α ends with.
PLANS = [
    ("a card", ["1.500", "15,95", "0,60", "12", "Down", "0", "0", "0", "0", "0", "15"],
     [["Πρώτη δόση", "145,69"], ["Τελευταία δόση", "126,72"]], "συνολικά 1649,47, ΣΕΠΠΕ 20,15 %."),
    ("a grace", ["15.000", "9,90", "0,60", "60", None, "6", "0", "150", "1", "0", "0"],
     [["Δόση χάριτος", "131,25"], ["Δόση", "349,74"], ["Τελευταία δόση", "349,96"]],
     "συνολικά 19973,68, ΣΕΠΠΕ 11,92 %."),
    ("repaid at the end", ["10.000", "8", "0,60", "12", None, "11", "10.000", "0", "0", "0", "0"],
     [["Δόση χάριτος", "71,67"], ["Δόση", "71,67"], ["Τελευταία δόση", "10071,67"]],
     "συνολικά 10860,04, ΣΕΠΠΕ 8,95 %."),
]


@table(PLANS, lambda name, *_: f"rivokal_loan_cost_of {name}")
def rivokal_loan_cost_of_each_plan(paths, session, name, boxes, rows, ending):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL="el_GR.UTF-8")
    window = open_window(program, LOAN_COST, LOAN_COST)
    type_loan(program, window, boxes)
    program.keys(window, "Return")
    summary = result_label(window, "Δάνειο Α: ")
    expect(summary.endswith(ending), True, f"the line of {name}: {summary!r}")
    expect(figures(window)[:len(rows)], rows, f"the first rows of {name}")
    if name != "a grace":
        return
    # Its schedule is the same loan: its grace, and its fees with a total payable of the window's.
    window.press("Πίνακας εξόφλησης Α")
    schedule = program.window("Πίνακας εξόφλησης 9,90 % + εισφορά 0,60 %")
    grid = schedule.control("table", "Σύνοψη")
    lines = [Window.table_row(grid, row) for row in range(grid.queryTable().nRows)]
    expect(lines[-1], ["Συνολικό ποσό προς πληρωμή", heard("19.973,68")], "the schedule's total payable")
    expect(lines[-2], ["Έξοδα", "300,00"], "the fees in the schedule's summary")


# The settings, the amount typed, the amount the summary says it read, and the instalment.
NUMERIC_SETTINGS = [
    ({"LANG": "de_DE.UTF-8"}, "15.000", "15.000,00", "287,21"),
    ({"LANG": "el_GR.UTF-8", "LC_NUMERIC": "en_US.UTF-8"}, "15,000", "15,000.00", "287.21"),
    ({"LANG": "fr_FR.UTF-8"}, "15000", "15000,00", "287,21"),
]


@table(NUMERIC_SETTINGS, lambda settings, amount, *_: f"rivokal_loan_cost_reads {amount} under "
                                                       + " ".join(f"{k}={v}" for k, v in settings.items()))
def rivokal_loan_cost_reads_the_numeric_locale(paths, session, settings, amount, read, instalment):
    # The desktop's own settings alone: no LC_ALL over them, and no numeric setting but the row's.
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS,
                            **{"LC_ALL": None, "LC_NUMERIC": None, "LC_MESSAGES": None, **settings})
    window = open_window(program, LOAN_COST, LOAN_COST)
    type_loan(program, window, [amount, "5"])
    program.keys(window, "Tab", "Tab")  # past the levy, which keeps its preset 0,60 %
    type_loan(program, window, ["60"])
    program.keys(window, "Return")
    wait_until(lambda: row_of(window, "Δόση") == ["Δόση", instalment], f"the instalment {instalment}")
    result_label(window, f"Δάνειο Α: {read} με 5 % και εισφορά ")
