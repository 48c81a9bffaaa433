"""Form9's loan schedule: its rows and totals on screen, the CSV (Ctrl+S) and PDF files it saves, its
keyboard (Tab through the table, the arrows in the one-off choice, Alt with each Greek mnemonic), its summary
under Greek, and its place on small and large screens as X and the accessibility bus give it."""

import pathlib
import re
import subprocess
import tempfile

import pyatspi

from common import RIVOKAL_BUTTONS, SCHEDULE, expect, fill, heard, open_window, test
from desktop import Window, children, role_of
from support import Failed, wait_until
from xwindows import keyboard_layout

ROW_60 = ["60", "139781.66", "899.33", "698.91", "200.42", "0.00", "139581.24"]
SCHEDULE_TOTALS = ["Σύνολο", "", "323754.89", "173754.89", "150000.00", "0.00", ""]


FORM9 = ("Τοκοχρεωλύσιο", "Τοκοχρεολύσιο")
LOAN = [("Επιτόκιο", "0.5"), ("Διάρκεια Χρήσης", "360"), ("Ποσό Πληρωμής", "150000")]
ONE_OFF_PERIOD = "Στην περίοδο (εφάπαξ προπληρωμή)"


def open_schedule(program, loan=LOAN):
    """Form9 with the loan typed in, and the schedule window it opens."""
    window = open_window(program, *FORM9)
    fill(window, loan)
    window.press(SCHEDULE)
    return program.window(SCHEDULE)


def controls(accessible):
    """The controls of the window, tables and lists of choices among them but not what they hold: walking
    a table's thousands of cells over the bus takes seconds, and the current choice of a closed list
    keeps a focused state of its own under Qt 6.8."""
    for child in children(accessible):
        yield child
        if role_of(child) not in ("table", "combo box"):
            yield from controls(child)


def focused_name(window):
    """The name of the control with the focus. A table's current cell keeps its focused state after the
    table has lost the focus; the table names itself while it has it."""
    window.refresh()
    return next((d.name for d in controls(window.accessible) if d.getState().contains(pyatspi.STATE_FOCUSED)),
                None)


def give_focus(window, role, name):
    """Gives the control the keyboard focus, as a click on it would."""
    control = next((d for d in controls(window.accessible) if role_of(d) == role and d.name == name), None)
    if control is None:
        raise Failed(f"{window.title!r} has no {role} {name!r}")
    control.queryComponent().grabFocus()
    focus_on(window, name, "given to it")


def shows_label(window, text):
    """Whether a label shows the text, or says it to a listener within what it is heard saying (a
    summary is heard as one sentence of its lines, its amounts without group signs)."""
    window.refresh()
    return any(role_of(d) == "label" and (d.name == text or heard(text) in d.name)
               for d in controls(window.accessible))


def focus_on(window, name, why):
    wait_until(lambda: focused_name(window) == name, f"the focus on {name!r} {why}; it is on {focused_name(window)!r}")


def save_as(program, path):
    """Gives the path in the save dialog, which opens proposing the schedule's name as a CSV file."""
    dialog = program.window("Αποθήκευση")
    name = dialog.editable_texts()[0]
    expect(Window.text_of(dialog.control("text", name)), "Πίνακας εξόφλησης.csv", "the name proposed")
    dialog.type(name, str(path))
    dialog.press("Αποθήκευση")
    wait_until(lambda: path.exists(), f"{path.name} to be written")


def expect_csv_adds_up(path, heading, separator, cents_of, count, totals):
    """The rows of a saved CSV file, after its heading line: `count` of them, whose amounts (the third
    to the sixth column, read into cents by `cents_of`) add up to the totals of the table."""
    lines = path.read_text(encoding="utf-8").split("\n")
    header = next(at for at, line in enumerate(lines) if line.startswith(heading + separator))
    rows = [line.split(separator) for line in lines[header + 1:] if line]
    expect(len(rows), count, "the rows of the CSV file")
    for column in range(2, 6):
        expect(sum(cents_of(row[column]) for row in rows), cents_of(totals[column]),
               f"the sum of column {column + 1}")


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
        expect_csv_adds_up(csv_path, "Α/Α", ",", lambda figure: round(float(figure) * 100), 360, totals)

        pdf_path = pathlib.Path(folder) / "loan.pdf"
        schedule.press("Αποθήκευση")
        save_as(program, pdf_path)
        text = subprocess.run(["pdftotext", "-layout", str(pdf_path), "-"], capture_output=True, text=True,
                              check=True).stdout
        if not re.search(r"\b" + r" +".join(ROW_60) + r"\b", text):
            raise Failed("row 60 is not in the PDF file")


def other_window(program, *known):
    """The title of the window on screen that is none of the known ones, once there is one."""
    return wait_until(lambda: next((w.name for w in program.windows() if w.name not in known), None),
                      "a window beside " + ", ".join(known))


@test
def rivokal_schedule_by_keys_tab_arrows_and_greek_mnemonics(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    schedule = open_schedule(program)
    focus_on(schedule, "Ποσό δανείου", "at opening")
    program.keys(schedule, *["Tab"] * 16)
    focus_on(schedule, SCHEDULE, "after Tab from the boxes, the choices and the summary")
    for name in ("Υπολογισμός", "Αποθήκευση"):
        program.keys(schedule, "Tab")
        focus_on(schedule, name, "after Tab")
    program.keys(schedule, "shift+Tab", "shift+Tab")
    focus_on(schedule, SCHEDULE, "after Shift+Tab from «Αποθήκευση» twice")

    give_focus(schedule, "radio button", "Η εφάπαξ μειώνει τη διάρκεια")
    program.keys(schedule, "Down")
    wait_until(lambda: "Η εφάπαξ μειώνει τη δόση" in schedule.checked(), "Down to set the other one-off choice")
    program.keys(schedule, "Up")
    wait_until(lambda: "Η εφάπαξ μειώνει τη διάρκεια" in schedule.checked(), "Up to set the first one back")

    # Under the Latin layout Alt+K types a Latin letter, which no Greek mnemonic answers.
    program.keys(schedule, "alt+k")
    focus_on(schedule, "Η εφάπαξ μειώνει τη διάρκεια", "after Alt+K under the us layout")
    with keyboard_layout(session.screen, "gr"):
        # A list to pick from names itself by what it shows; the bus gives its label as a relation.
        for key, name in (("Greek_nu", "Ποσό δανείου"), ("Greek_tau", "Επιτόκιο (%)"),
                          ("Greek_iota", "12"), ("Greek_theta", "Αριθμός δόσεων"),
                          ("Greek_eta", "Ημερομηνία εκταμίευσης"),
                          ("Greek_rho", "Περίοδος χάριτος (δόσεις)"), ("Greek_lamda", "Υπόλοιπο στη λήξη (€)"),
                          ("Greek_kappa", "Έκτακτο ποσό κάθε περίοδο"), ("Greek_pi", "Από την περίοδο (έκτακτο ποσό)"),
                          ("Greek_phi", "Εφάπαξ προπληρωμή"), ("Greek_sigma", ONE_OFF_PERIOD)):
            program.keys(schedule, "alt+" + key)
            focus_on(schedule, name, f"after Alt+{key}")
        for key, name in (("Greek_omicron", "ετήσιο ονομαστικό"), ("Greek_chi", "Σταθερό χρεολύσιο"),
                          ("Greek_mu", "Η εφάπαξ μειώνει τη δόση"), ("Greek_delta", "Η εφάπαξ μειώνει τη διάρκεια")):
            program.keys(schedule, "alt+" + key)
            wait_until(lambda: name in schedule.checked(), f"Alt+{key} to set its choice")
        program.keys(schedule, "alt+Greek_upsilon")
        # The summary takes the focus and names its first line, that of the loan without prepayments.
        wait_until(lambda: (focused_name(schedule) or "").startswith("Χωρίς προπληρωμές:"),
                   "the focus on the summary after Alt+υ computed")
        known = (program.windows()[0].name, SCHEDULE)
        for key in ("Greek_alpha", "Greek_epsilon"):
            program.keys(schedule, "alt+" + key)
            dialog = other_window(program, *known, FORM9[1])
            program.keys(program.window(dialog), "Escape")
            program.closed(dialog)
        program.keys(schedule, "alt+Greek_xi")
        program.closed(SCHEDULE)


def summary_of(schedule):
    """The summary's lines, each its caption and values."""
    table = schedule.control("table", "Σύνοψη")
    return [Window.table_row(table, row) for row in range(table.queryTable().nRows)]


@test
def rivokal_schedule_summary_under_greek_says_what_prepayments_save(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL="el_GR.UTF-8")
    schedule = open_schedule(program, [("Επιτόκιο", "0,5"), ("Διάρκεια Χρήσης", "360"), ("Ποσό Πληρωμής", "150.000")])
    schedule.type("Έκτακτο ποσό κάθε περίοδο", "200")
    schedule.press("Υπολογισμός")
    saved = "Εξοικονόμηση τόκων 71.061,95 · 130 δόσεις λιγότερες"
    wait_until(lambda: shows_label(schedule, saved), f"{saved!r} under the summary")
    lines = summary_of(schedule)
    # Cells are heard with their amounts whole, as the screen reader hands them to the voice.
    expect(lines[0], ["Δόσεις", "360", "230"], "the instalments counted")
    expect(lines[2], ["Καταβολή ανά δόση", "899,33", heard("1.099,33")], "the outlay per instalment")
    expect(lines[3], ["Σύνολο τόκων", heard("173.754,89"), heard("102.692,94")], "the interest")
    chart = schedule.control("filler", "Διάγραμμα υπολοίπου, τόκου και χρεολυσίου")
    if "Με προπληρωμές (συνεχής γραμμή), Χωρίς προπληρωμές (διακεκομμένη γραμμή)" not in chart.description:
        raise Failed(f"the chart's description names no line of the loan with prepayments: {chart.description!r}")

    schedule.type("Έκτακτο ποσό κάθε περίοδο", "0")
    schedule.type("Εφάπαξ προπληρωμή", "10.000")
    schedule.type(ONE_OFF_PERIOD, "60")
    schedule.select("Η εφάπαξ μειώνει τη δόση")
    schedule.press("Υπολογισμός")
    saved = "Εξοικονόμηση τόκων 9.325,53 · νέα δόση 834,89 από την περίοδο 61"
    wait_until(lambda: shows_label(schedule, saved), f"{saved!r} under the summary")
    expect(summary_of(schedule)[1], ["Δόση", "899,33", "899,33 · 834,89 από την περίοδο 61"], "the instalment")


def inside(rect, area, slack=0):
    """Whether the rectangle (left, top, width, height) lies inside the area, give or take the slack."""
    left, top, width, height = rect
    area_left, area_top, area_width, area_height = area
    return (left >= area_left - slack and top >= area_top - slack
            and left + width <= area_left + area_width + slack and top + height <= area_top + area_height + slack)


def logical(rect, scale):
    """A rectangle of the X server's pixels in the logical pixels the accessibility bus gives under a
    scale factor."""
    return tuple(value / scale for value in rect)


CONTROLS = {"push button", "text", "radio button", "table", "label", "panel", "canvas", "filler"}


def controls_outside(schedule, client):
    """The controls of the window, as the accessibility bus places them on screen, that reach outside
    the client area."""
    schedule.refresh()
    outside = []
    for control in controls(schedule.accessible):
        if role_of(control) in CONTROLS and control.getState().contains(pyatspi.STATE_SHOWING):
            try:
                extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except NotImplementedError:  # a container of Qt's own that has no place of its own
                continue
            rect = (extents.x, extents.y, extents.width, extents.height)
            if not inside(rect, client):
                outside.append((role_of(control), control.name, rect))
    return outside


@test
def rivokal_schedule_fits_a_1366x768_screen_at_125_percent(paths, session):
    screen = session.other_screen(1366, 768)
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, screen=screen, QT_SCALE_FACTOR="1.25")
    open_schedule(program)
    window = program.x_window(SCHEDULE)
    frame = wait_until(lambda: screen.frame_rect(window), "the frame of the schedule window")
    if not inside(frame, (0, 0, *screen.size())):
        raise Failed(f"the frame {frame} reaches off the 1366×768 screen")
    client = logical(screen.client_rect(window), 1.25)
    schedule = program.window(SCHEDULE)
    for caption in ("Υπολογισμός", "Αποθήκευση", "Εκτύπωση", "Έξοδος"):
        extents = schedule.control("push button", caption).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        rect = (extents.x, extents.y, extents.width, extents.height)
        if not inside(rect, client, slack=1):
            raise Failed(f"«{caption}» at {rect} lies outside the client area {client}")


@test
def rivokal_schedule_keeps_every_control_inside_at_its_least_size_and_at_1920x1080(paths, session):
    screen = session.other_screen(1920, 1080)
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, screen=screen)
    schedule = open_schedule(program)
    window = program.x_window(SCHEDULE)
    for asked, expected in (((200, 200), (1000, 540)), ((1920, 1080), (1920, 1080))):
        screen.resize(window, *asked)
        wait_until(lambda: screen.client_rect(window)[2:] == expected,
                   f"the client area at {expected}; it is {screen.client_rect(window)[2:]}")
        client = screen.client_rect(window)
        outside = controls_outside(schedule, client)
        if outside:
            raise Failed(f"at {expected} these reach outside the client area {client}: {outside}")


@test
def rivokal_schedule_refuses_a_one_off_past_the_term_or_the_last_row_naming_its_box_and_escape_closes(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    schedule = open_schedule(program)
    schedule.type("Εφάπαξ προπληρωμή", "10000")
    for extra, period, why in (
            ("0", "400", f"{ONE_OFF_PERIOD}: πρέπει να είναι ακέραιος αριθμός από 1 έως 360."),
            ("200", "300", f"{ONE_OFF_PERIOD}: πρέπει να είναι ακέραιος αριθμός από 1 έως 229, πριν από την "
                           "τελευταία δόση.")):
        schedule.type("Έκτακτο ποσό κάθε περίοδο", extra)
        schedule.type(ONE_OFF_PERIOD, period)
        wait_until(lambda: shows_label(schedule, "Τα στοιχεία άλλαξαν: πατήστε Υπολογισμός"), "the results marked")
        give_focus(schedule, "push button", "Υπολογισμός")
        program.keys(schedule, "Return")
        box = program.box(why)
        expect(box.shown_title, "Μη επιτρεπτή τιμή", "the title of the refusal")
        program.keys(box, "Return")
        program.gone(box)
        focus_on(schedule, ONE_OFF_PERIOD, "after the refusal")
        field = schedule.control("text", ONE_OFF_PERIOD)
        expect(Window.selection(field), period, "the text selected in the refused box")
    program.keys(schedule, "Escape")
    program.closed(SCHEDULE)


@test
def rivokal_schedule_takes_five_rate_changes_typed_into_its_growing_table(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL="el_GR.UTF-8")
    schedule = open_window(program, "Πίνακας εξόφλησης δανείου", SCHEDULE)
    focus_on(schedule, "Ποσό δανείου", "at opening")
    program.typed(schedule, "20.000")
    program.keys(schedule, "Tab")
    program.typed(schedule, "8")
    program.keys(schedule, "Tab", "Tab", "Tab")
    program.typed(schedule, "60")
    with keyboard_layout(session.screen, "gr"):
        program.keys(schedule, "alt+Greek_gamma")
    focus_on(schedule, "Αλλαγές επιτοκίου", "after Alt+Γ, the mnemonic of its frame")
    # Typing opens a cell and Enter keeps it; the row typed into last brings an empty one below it.
    changes = (("13", "10"), ("25", "9"), ("37", "7"), ("49", "6,5"), ("55", "6"))
    for period, percent in changes:
        program.typed(schedule, period)
        program.keys(schedule, "Return", "Right")
        program.typed(schedule, percent)
        program.keys(schedule, "Return", "Down", "Left")
    table = schedule.control("table", "Αλλαγές επιτοκίου")
    wait_until(lambda: table.queryTable().nRows == len(changes) + 1, "a row for each change and an empty one")
    program.keys(schedule, "Tab")
    focus_on(schedule, "Σύνοψη", "after Tab out of the rate changes")
    schedule.press("Υπολογισμός")
    steps = [f"από την περίοδο {period}" for period, _ in changes]
    wait_until(lambda: all(step in " ".join(summary_of(schedule)[1]) for step in steps),
               "the instalment's line of the summary to take a step at each change")
    program.keys(schedule, "Escape")
    program.closed(SCHEDULE)


@test
def rivokal_schedule_from_its_menu_entry_takes_a_contracts_terms(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL="el_GR.UTF-8")
    schedule = open_window(program, "Πίνακας εξόφλησης δανείου", SCHEDULE)
    focus_on(schedule, "Ποσό δανείου", "at opening")
    expect(schedule.checked(), ["ετήσιο ονομαστικό", "Ίσες δόσεις", "Η εφάπαξ μειώνει τη διάρκεια", "Ανά δόση"],
           "the choices at opening")
    program.typed(schedule, "180.000")
    program.keys(schedule, "Tab")
    program.typed(schedule, "4,25")
    program.keys(schedule, "Tab", "Tab", "Tab")
    focus_on(schedule, "Αριθμός δόσεων", "after Tab past the rate's unit and the instalments a year")
    program.typed(schedule, "360")
    program.keys(schedule, "Tab")
    program.typed(schedule, "15/03/2025")
    program.keys(schedule, "Return")
    loan = "Ποσό δανείου 180.000,00, επιτόκιο 4,25 % ετήσιο ονομαστικό, 360 περίοδοι: δόση 885,49"
    wait_until(lambda: shows_label(schedule, loan), "the loan's line with its instalment")
    # «Ανά έτος»: the row of 2025 over the bus, and the CSV file of that view adds up to its totals.
    schedule.select("Ανά έτος")
    table = schedule.control("table", SCHEDULE)
    wait_until(lambda: Window.table_row(table, 0)[:4] == ["2025", "9", heard("7.969,41"), heard("5.705,63")],
               "the row of 2025 in the yearly view")
    totals = Window.table_row(table, 31)
    expect(totals[:2], ["Σύνολο", "360"], "the totals of the years")
    with tempfile.TemporaryDirectory(prefix="e2e-schedule-") as folder:
        csv_path = pathlib.Path(folder) / "years.csv"
        program.keys(schedule, "ctrl+s")
        save_as(program, csv_path)
        expect_csv_adds_up(csv_path, "Έτος", ";", lambda figure: int(figure.replace(".", "").replace(",", "")), 31,
                           totals)
