"""«Πόσο μπορώ να δανειστώ» typed by real keys under el_GR.UTF-8: a first home bound by its value and
another home bound by the income, the result heard first; no room left refused in the box to change;
the schedule of the loan found; the help by F1."""

from common import RIVOKAL_BUTTONS, REFUSED, SCHEDULE, expect, expect_box, heard, open_window, result_label, table, test
from keyboard_tests import focus_reaches, help_by_f1
from schedule_tests import shows_label
from support import wait_until

GREEK = "el_GR.UTF-8"
AFFORDABILITY = ("Πόσο μπορώ να δανειστώ", "Πόσο μπορώ να δανειστώ")
SET = object()  # Space on the check box of a first home


def enter(program, window, stops):
    """From the first box, each stop's text typed over what it holds, SET pressing Space, None keeping it;
    Tab between the stops, then Enter."""
    window.focus("text", window.editable_texts()[0])
    for at, stop in enumerate(stops):
        if at:
            program.keys(window, "Tab")
        if stop is SET:
            program.keys(window, "space")
        elif stop is not None:
            program.typed(window, stop)
    program.keys(window, "Return")


# The stops typed (income, other instalments, first home, share, value, rate, levy, months) and lines of
# the result.
CASES = [
    ("first_home_bound_by_its_value", ["30.000", None, SET, None, "200.000", "3,50", None, "360"],
     ["Εισόδημα 30.000,00 τον χρόνο, άλλες δόσεις 0,00 τον μήνα, δόσεις έως 50 % του εισοδήματος, "
      "αξία 200.000,00, επιτόκιο 3,5 % + εισφορά 0,12 %, 360 μήνες",
      "Μέγιστο δάνειο: 180.000,00, όσο επιτρέπει η αξία του ακινήτου (90 %)",
      "Με βάση το εισόδημα: 274.261,00· με βάση την αξία: 180.000,00",
      "Ίδια κεφάλαια: 20.000,00",
      "Περιθώριο για νέα δόση: 1.250,00 τον μήνα",
      "Δόση: 820,39, 32,82 % του εισοδήματος",
      "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 1.035,61, 41,42 % του εισοδήματος"]),
    ("another_home_bound_by_the_income", ["24.000", "250", None, None, "250.000", "3,80", None, "300"],
     ["Εισόδημα 24.000,00 τον χρόνο, άλλες δόσεις 250,00 τον μήνα, δόσεις έως 40 % του εισοδήματος, "
      "αξία 250.000,00, επιτόκιο 3,8 % + εισφορά 0,12 %, 300 μήνες",
      "Μέγιστο δάνειο: 105.076,00, όσο επιτρέπει το εισόδημα (δόσεις έως 40 %)",
      "Με βάση το εισόδημα: 105.076,00· με βάση την αξία: 200.000,00",
      "Ίδια κεφάλαια: 144.924,00",
      "Περιθώριο για νέα δόση: 550,00 τον μήνα",
      "Δόση: 550,00, με τις άλλες δόσεις 40,00 % του εισοδήματος",
      "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 671,88, 46,09 % του εισοδήματος"]),
]


@table(CASES, lambda name, *_: f"affordability_{name}")
def affordability_by_keys(paths, session, name, stops, lines):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *AFFORDABILITY)
    enter(program, window, stops)
    shown = result_label(window, "Εισόδημα ")
    expect(shown.splitlines(), [heard(line) for line in lines], "the result as a listener hears it")
    # The result is what a screen reader speaks first: the focus is on it.
    focused = wait_until(lambda: next((f for f in [window.focused()] if f and f.getRoleName() == "label"), None),
                         f"the focus on the result; it is on {window.focused()}")
    expect(focused.name.startswith("Εισόδημα "), True, f"the result the focus is on, {focused.name!r}")


@test
def affordability_no_room_is_refused_in_the_other_instalments(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *AFFORDABILITY)
    enter(program, window, ["18.000", "700", None, None, None, "3,80", None, "300"])
    expect_box(program, "Δόσεις άλλων δανείων (€ τον μήνα): πρέπει να είναι κάτω από 600,00, το 40 % του μηνιαίου "
                        "εισοδήματος· οι δόσεις που ήδη πληρώνετε καλύπτουν το όριο· δεν μένει περιθώριο για νέο "
                        "δάνειο.", REFUSED, "the refusal's title")
    focus_reaches(window, "Δόσεις άλλων δανείων (€ τον μήνα)", "after the refusal")
    # Typed over, the refused text is gone whole: it was selected.
    program.typed(window, "100")
    program.keys(window, "Return")
    result_label(window, "Εισόδημα 18.000,00 τον χρόνο, άλλες δόσεις 100,00 τον μήνα")


@test
def affordability_opens_the_schedule_of_the_loan_found_and_its_help(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window = open_window(program, *AFFORDABILITY)
    help_by_f1(program, window, "daneismos.txt")
    enter(program, window, ["30.000", None, SET, None, "200.000", "3,50", None, "360"])
    result_label(window, "Εισόδημα 30.000,00")
    window.press("Πίνακας εξόφλησης")
    schedule = program.window(f"{SCHEDULE} 3,50 % + εισφορά 0,12 %")
    loan = "Ποσό δανείου 180.000,00, επιτόκιο 3,62 % ετήσιο ονομαστικό, 360 περίοδοι: δόση 820,39"
    wait_until(lambda: shows_label(schedule, loan), "the line of the loan found with its instalment")
