"""End-to-end tests of the built programs on a real X server, through the accessibility bus.

usage: e2e/run --rivokal PATH --tarvelon PATH
Each test starts its program afresh; the closing line is 'N passed, N failed'.
"""

import argparse
import pathlib
import signal
import sys
import time
import traceback

from desktop import Failed, Session, wait_until

HELP_SOURCES = pathlib.Path(__file__).resolve().parent.parent / "rivokal" / "Help"

RIVOKAL_BUTTONS = ("Εντάξει", "Άκυρο")
TARVELON_BUTTONS = ("OK", "Cancel")
MENU = "ΤΑΡΒΕΛΟΝ, ΚΑΛΥΒΡΟΣ"
TARVELON = "Tarvelon by Mendraki "
REFUSED = "Μη επιτρεπτή τιμή"
NOT_A_NUMBER = "Πρέπει να εισάγετε αριθμητική ποσότητα"

tests = []


def test(function):
    tests.append(function)
    return function


def expect(actual, expected, what):
    if actual != expected:
        raise Failed(f"{what}: expected {expected!r}, got {actual!r}")


# Rivokal: every function opened from the menu, filled, calculated, its result label read.
# (option, window title, text boxes filled by accessible name, input-box answers, result label)
RIVOKAL_WINDOWS = [
    ("Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ",
     [("Κεφάλαιο", "1000"), ("Επιτόκιο", "5"), ("Ημέρες", "360")], [],
     "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : 50.00"),
]


def open_window(program, option, title):
    menu = program.window(MENU)
    menu.select(option)
    menu.press("Επιλογή")
    return program.window(title)


def result_label(window, prefix):
    """The label whose text starts with the prefix, once it shows."""
    return wait_until(lambda: next((l for l in window.labels() if l.startswith(prefix)), None),
                      f"a result starting {prefix!r} in {window.title!r}")


def rivokal_window_test(option, title, boxes, answers, result):
    def run(paths, session):
        program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
        window = open_window(program, option, title)
        for box, text in boxes:
            window.type(box, text)
        window.press("Υπολογισμός")
        for prompt, text in answers:
            program.answer(prompt, text)
        prefix = result.split(" : ")[0]
        expect(result_label(window, prefix), result, title)

    run.__name__ = f"rivokal {title}"
    return run


for row in RIVOKAL_WINDOWS:
    test(rivokal_window_test(*row))


@test
def rivokal_refusal_and_error_keep_the_result(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, "Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
    for box, text in [("Κεφάλαιο", "1000"), ("Επιτόκιο", "5"), ("Ημέρες", "90")]:
        window.type(box, text)
    window.press("Υπολογισμός")
    shown = result_label(window, "Ο υπολογιζόμενος τόκος")
    expect(shown, "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : 12.50", "the first result")

    window.type("Ημέρες", "30.5")
    window.press("Υπολογισμός")
    box = program.acknowledge("Ο αριθμός πρέπει να είναι ακέραιος")
    expect(box.shown_title, REFUSED, "the refusal's title")

    window.type("Κεφάλαιο", "1e200")
    window.type("Επιτόκιο", "1e200")
    window.type("Ημέρες", "360")
    window.press("Υπολογισμός")
    box = program.acknowledge("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί")
    expect(box.shown_title, "Σφάλμα υπολογισμού", "the error box's title")

    # A box the refusal or the error left open would stand under this one.
    window.type("Κεφάλαιο", "")
    window.press("Υπολογισμός")
    program.acknowledge(NOT_A_NUMBER)
    expect(result_label(window, "Ο υπολογιζόμενος τόκος"), shown, "the result after the refusals")


@test
def rivokal_help_lists_the_selected_function(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    menu = program.window(MENU)
    for option, file in [("Υπολογισμός Τόκου", "tokos.txt"), ("Παρούσα Αξία", "pv.txt")]:
        menu.select(option)
        menu.press("Βοήθεια")
        lines = (HELP_SOURCES / file).read_text(encoding="utf-8-sig").splitlines()
        wait_until(lambda: menu.list_items("Βοήθεια") == lines, f"the lines of {file} in the help list")


@test
def rivokal_reopened_window_starts_empty(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, "Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
    window.type("Κεφάλαιο", "1000")
    window.press("Έξοδος")
    wait_until(lambda: all(w.name != "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ" for w in program.windows()), "the window to close")
    window = open_window(program, "Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
    expect(window.text_of(window.control("text", "Κεφάλαιο")), "", "the capital box of a new window")


@test
def rivokal_exit_ends_the_program(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    program.window(MENU).press("Έξοδος")
    expect(program.exited(), 0, "the exit status")


# Tarvelon: every option driven through its input boxes, the message box read.
# (option, answers to the prompts in order, message prompt, message title)
TARVELON_OPTIONS = [
    ("Euresi tokou gia ena poso",
     [("Dose Kefalaio k:", "1000"), ("Dose epitokio r:", "8"), ("Dose meres:", "360")],
     "O tokos einai: t= 80", "Tokos"),
    ("Anatokismos enos posou K",
     [("Dose Kefalaio k:", "1000"), ("Dose epitokio r:", "10"), ("Dose eti pou tokizetai to kefalaio:", "2")],
     "O anatokismos einai: Kn= 1210", "Anatokismos"),
    ("Euresi mesou epitokiou ",
     [("Dose eti pou tokizetai to kefalaio:", "2"), ("Dose epomeno epitokio:", "10"),
      ("Dose epomeno epitokio:", "10")],
     "To meso epitokio einai: ME= 10", "Meso Epitokio"),
    ("Pososto ipertimisis i ipotimisis enos agathou",
     [("Dose aksia ktisis tou agathou,-->Ko:", "100"), ("Dose aksia metapolisis tou agathou,-->Kn", "121"),
      ("Dose ti diarkeia xrisis tou agathou,-->n:", "2")],
     "To pososto ipertimisis einai: q= 10", "Pososto Ipertimisis"),
]


def tarvelon_option_test(option, answers, prompt, title):
    def run(paths, session):
        program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
        window = program.window(TARVELON)
        window.select(option)
        window.press("Calculate")
        for asked, text in answers:
            program.answer(asked, text)
        expect(program.acknowledge(prompt).shown_title, title, option)

    run.__name__ = f"tarvelon {option.strip()}"
    return run


for row in TARVELON_OPTIONS:
    test(tarvelon_option_test(*row))


@test
def tarvelon_refusal_cancel_and_error(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    window = program.window(TARVELON)
    window.press("Calculate")
    expect(program.acknowledge("Klikare kapoio apo ta Options!").shown_title, "Error!!!", "with no option set")

    window.select("Euresi tokou gia ena poso")
    window.press("Calculate")
    program.answer("Dose Kefalaio k:", "abc")
    expect(program.acknowledge("Dose arithmo!").shown_title, "Error!!!", "a refused answer")
    program.answer("Dose Kefalaio k:", "1000")
    program.answer("Dose epitokio r:", "8")
    program.answer("Dose meres:", "40000")
    program.acknowledge("Dose arithmo apo -32768 eos 32767!")
    program.answer("Dose meres:", "360")
    program.acknowledge("O tokos einai: t= 80")

    window.press("Calculate")
    program.answer("Dose Kefalaio k:", "1000")
    program.cancel("Dose epitokio r:")

    window.select("Pososto ipertimisis i ipotimisis enos agathou")
    window.press("Calculate")
    program.answer("Dose aksia ktisis tou agathou,-->Ko:", "0")
    program.answer("Dose aksia metapolisis tou agathou,-->Kn", "121")
    program.answer("Dose ti diarkeia xrisis tou agathou,-->n:", "2")
    expect(program.acknowledge("Den iparxei apotelesma gia aytes tis times!").shown_title, "Error!!!", "no result")

    # Whatever the Cancel or the error box left open would stand under this box.
    window.press("Clear")
    window.press("Calculate")
    program.acknowledge("Klikare kapoio apo ta Options!")


@test
def tarvelon_exit_ends_the_program(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    program.window(TARVELON).press("Exit")
    expect(program.exited(), 0, "the exit status")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rivokal", required=True)
    parser.add_argument("--tarvelon", required=True)
    paths = parser.parse_args()
    # A CI time-out or Ctrl-C still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    passed = failed = 0
    session = Session()
    try:
        for run in tests:
            started = time.monotonic()
            try:
                run(paths, session)
                passed += 1
                print(f"PASS {run.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception as error:
                failed += 1
                print(f"FAIL {run.__name__}: {error}", flush=True)
                if not isinstance(error, Failed):
                    traceback.print_exc()
                for program in session.programs:
                    print(program.output(), end="")
            finally:
                session.stop_programs()
    finally:
        session.close()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
