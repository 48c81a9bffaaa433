"""What a hostile user tries: presses under a modal box, Qt's own command-line options, no display."""

import os
import subprocess
import tempfile
import time

import pyatspi

from common import MENU, RIVOKAL_BUTTONS, TARVELON, TARVELON_BUTTONS, answer_each, expect, fill, open_window, \
    result_label, test
from support import TIMEOUT, wait_until

K = "Dose Kefalaio k:"


def payment(i):
    return f"Δώστε την {i}η πληρωμή. Θετικός αριθμός για εκροή. Αρνητικός για εισροή"


def press_under_a_modal(window, caption):
    """Sends a button's press action as a screen reader would, if the button offers it: under a modal
    box it must act no more than one that offers none. Says whether it is offered as usable."""
    window.refresh()
    button = window.control("push button", caption)
    actions = button.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == "Press":
            actions.doAction(index)
    return button.getState().contains(pyatspi.STATE_SENSITIVE)


def expect_only(program, titles, what):
    time.sleep(1)  # whatever a press opened or closed is on or off screen by now
    expect(sorted(w.name for w in program.windows()), sorted(titles), what)


@test
def rivokal_nothing_under_a_modal_box_acts(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    menu = program.window(MENU)
    window = open_window(program, "Καθαρή Παρούσα Αξία", "Καθαρή Παρούσα Αξία")
    fill(window, [("Διάρκεια Πληρωμών", "2"), ("Επιτόκιο", "10")])
    window.press("Υπολογισμός")
    box = program.box(payment(1))
    for under, caption in ((menu, "Επιλογή"), (menu, "Έξοδος"), (window, "Υπολογισμός"), (window, "Έξοδος")):
        expect(press_under_a_modal(under, caption), False, f"{caption!r} under the input box offered as usable")
    expect_only(program, [MENU, window.title, box.shown_title], "the windows after presses under the input box")
    box.answer("100", program.ok)
    program.gone(box)
    program.answer(payment(2), "100")
    expect(result_label(window, "Η καθαρή παρούσα αξία"),
           "Η καθαρή παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : 173.55", "the calculation")
    window.press("Έξοδος")
    wait_until(lambda: all(w.name != window.title for w in program.windows()), "the window to close")
    menu.press("Έξοδος")
    expect(program.exited(), 0, "the exit status once nothing modal is open")


@test
def tarvelon_exit_waits_for_the_open_box(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    window = program.window(TARVELON)
    window.select("Euresi tokou gia ena poso")
    window.press("Calculate")
    box = program.box(K)
    for caption in ("Exit", "Calculate", "Clear"):
        expect(press_under_a_modal(window, caption), False, f"{caption!r} under the input box offered as usable")
    expect_only(program, [TARVELON, box.shown_title], "the windows after presses under the input box")
    box.answer("1000", program.ok)
    program.gone(box)
    answer_each(program, [("Dose epitokio r:", "8"), ("Dose meres:", "360")])
    program.acknowledge("O tokos einai: t= 80")
    window.press("Exit")
    expect(program.exited(), 0, "the exit status once nothing modal is open")


@test
def rivokal_reads_no_options(paths, session):
    def picture(arguments):
        program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, arguments)
        menu = program.window(MENU)
        x_window = program.x_window(MENU)
        looks = []
        wait_until(lambda: looks.append(program.screen.picture(x_window)) or
                   (len(looks) > 1 and looks[-1].pixels == looks[-2].pixels), "the menu to finish painting")
        menu.press("Έξοδος")
        program.exited()
        return looks[-1]

    plain = picture([])
    with tempfile.NamedTemporaryFile("w", suffix=".qss") as sheet:
        sheet.write("* { color: white; background: white; }")
        sheet.flush()
        for arguments in (["-reverse"], ["-stylesheet", sheet.name], ["-platform", "offscreen"]):
            expect(picture(arguments).differing_share(plain), 0.0,
                   f"the share of the menu that differs when started with {arguments}")


@test
def programs_without_a_display_say_so_and_exit_1(paths, session):
    for path in (paths.rivokal, paths.tarvelon):
        name = os.path.basename(path)
        for platform in ("xcb", "wayland"):
            environment = {key: value for key, value in session.environment.items()
                           if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
            environment["QT_QPA_PLATFORM"] = platform
            run = subprocess.run([path], env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                                 text=True, timeout=TIMEOUT)
            expect((run.returncode, run.stderr), (1, f"{name}: cannot open a display\n"),
                   f"{name} on {platform} with no display")
