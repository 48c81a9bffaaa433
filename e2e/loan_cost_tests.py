"""The menu's second frame and the loan-cost window, by real keys under a Greek locale: two offers
side by side, the longer one with the lower rate of charge and the higher total; and one offer
typed as German, English and French numeric settings write it."""

from common import FUNCTIONS, MENU, RIVOKAL_BUTTONS, expect, open_window, result_label, table, test
from desktop import children, named, role_of
from support import wait_until

LOAN_COST = "Κόστος δανείου (ΣΕΠΠΕ)"
WARNING = "Το Β έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα."


def options_in(menu, frame):
    """The captions of the option buttons in the frame with that caption, in their order."""
    group = next(d for d in (named(menu.accessible, role, frame) for role in ("panel", "grouping", "filler"))
                 if d is not None)
    return [c.name for c in children(group) if role_of(c) == "radio button"]


def type_loan(program, window, texts):
    """Types one loan's boxes from the focused one on, each over what the box held, Tab between them."""
    for index, text in enumerate(texts):
        if index:
            program.keys(window, "Tab")
        program.keys(window, "ctrl+a")
        program.typed(window, text)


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

    type_loan(program, window, ["15.000", "9,90", "0,60", "60", "150", "1", "0"])
    program.keys(window, "Tab", "Tab")  # past «Αντιγραφή Α → Β» to the first box of Β
    type_loan(program, window, ["15.000", "8,90", "0,60", "84", "300", "0", "2,50"])
    program.keys(window, "Return")
    # Each figure is heard with its row and its column, the bold one said to be the lower.
    wait_until(lambda: "ΣΕΠΠΕ, Β: 10,99 %, χαμηλότερο" in window.labels(), "Β's ΣΕΠΠΕ")
    labels = window.labels()
    expect("ΣΕΠΠΕ, Α: 11,99 %" in labels, True, f"Α's ΣΕΠΠΕ among {labels}")
    expect("Συνολικό ποσό προς πληρωμή, Α: 19644,44, χαμηλότερο" in labels, True, f"Α's total among {labels}")
    expect(any(label.endswith("\n" + WARNING) for label in labels), True, f"the warning line among {labels}")
    expect(window.focused().name.endswith(WARNING), True, "the focus on the line that sums them up")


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
    said = f"Μηνιαία δόση, Α: {instalment}"
    wait_until(lambda: said in window.labels(), f"{said!r} among {window.labels()}")
    result_label(window, f"Δάνειο Α: {read} με 5 % και εισφορά ")
