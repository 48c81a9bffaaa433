"""A screen reader's user: Orca speaks form2's result after «Υπολογισμός», with only keys pressed."""

from common import FUNCTIONS, MENU, RIVOKAL_BUTTONS, test
from support import Failed, wait_until

SENTENCE = "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : 12.50"


def tab_to(program, window, name, presses=20):
    """Presses Tab until the control with that accessible name has the focus."""
    for _ in range(presses):
        focused = window.focused()
        if focused is not None and focused.name == name:
            return
        program.keys(window, "Tab")
    raise Failed(f"Tab never reached {name!r} in {window.title!r}")


@test
def orca_speaks_the_result(paths, session):
    reader = session.start_screen_reader()
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    menu = program.window(MENU)
    tab_to(program, menu, "Επιλογή")
    program.keys(menu, "Return")
    window = program.window(FUNCTIONS[0][1])
    for text in ("1000", "5", "90"):
        program.keys(window, "Tab")
        program.typed(window, text)
    program.keys(window, "Return")
    wait_until(lambda: any(SENTENCE in line for line in reader.spoken()),
               f"Orca to speak {SENTENCE!r}; it said {reader.spoken()[-8:]}")
