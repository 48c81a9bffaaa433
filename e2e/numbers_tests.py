"""Numbers as a Greek user writes and reads them, typed by real keys under el_GR.UTF-8: thousands
grouped with a point, the decimal comma or a Latin keyboard's point, the keypad's decimal key under
the us and the gr layouts, grouped results, and a result's number alone copied. Under C the same
windows read and show what they always did."""

from common import (FUNCTIONS, RIVOKAL_BUTTONS, SCHEDULE, TARVELON, TARVELON_BUTTONS, answer_each_by_keys, expect,
                    heard, open_window, result_label, table, test, typed_in_turn)
from desktop import Window
from support import Failed, wait_until
from xwindows import keyboard_layout

GREEK = "el_GR.UTF-8"
LATIN = "C.UTF-8"
INTEREST = (*FUNCTIONS[0], "Ο υπολογιζόμενος τόκος")
COMPOUND = (*FUNCTIONS[1], "Το Κεφάλαιο μετά από")
INSTALMENT = (*FUNCTIONS[7], "Το ποσό της δόσης")


def calculated(program, function, texts):
    """The window of the function, and its result once the texts are typed and Enter pressed."""
    option, title, prefix = function
    window = open_window(program, option, title)
    typed_in_turn(program, window, texts)
    program.keys(window, "Return")
    return window, result_label(window, prefix)


TYPED = [
    (GREEK, INTEREST, ["10.000", "3", "90"], "75,00"),
    (GREEK, INTEREST, ["1.000,50", "10", "360"], "100,05"),
    (GREEK, INSTALMENT, ["0,5", "360", "150.000"], "899,33"),
    (GREEK, INSTALMENT, ["0.5", "360", "150000"], "899,33"),
    (GREEK, COMPOUND, ["100.000", "3", "5"], "115.927,41"),
    (LATIN, INTEREST, ["10000", "3", "90"], "75.00"),
]


@table(TYPED, lambda locale, function, texts, _: f"numbers {function[1]} {' '.join(texts)} under {locale}")
def numbers_typed_as_written(paths, session, locale, function, texts, ending):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=locale)
    _, shown = calculated(program, function, texts)
    if not shown.endswith(" : " + heard(ending)):
        raise Failed(f"{function[1]} with {texts} under {locale}: expected a result ending {ending!r}, got {shown!r}")


@test
def numbers_the_keypads_decimal_key_types_the_comma_under_either_layout(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    option, title, _ = INTEREST
    window = open_window(program, option, title)
    window.focus("text", window.editable_texts()[0])
    box = window.focused()
    for layout in ("us", "gr"):
        with keyboard_layout(session.screen, layout):
            program.keys(window, "ctrl+a", "BackSpace", "KP_1", "KP_Decimal", "KP_5")
            wait_until(lambda: Window.text_of(box) == "1,5",
                       f"the keypad to type 1,5 under the {layout} layout; the box holds {Window.text_of(box)!r}")


@test
def numbers_the_schedule_says_its_totals_whole(paths, session):
    # The screen groups them (the widget tests see it); a listener hears each amount as one number.
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    option, title, _ = INSTALMENT
    window = open_window(program, option, title)
    typed_in_turn(program, window, ["0,5", "360", "150.000"])
    window.press(SCHEDULE)
    schedule = program.window(SCHEDULE)
    totals = Window.table_row(schedule.control("table", SCHEDULE), 360)
    expect(totals[3], "173754,89", "the total interest")


@test
def numbers_copy_number_takes_the_result_alone(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS, LC_ALL=GREEK)
    window, _ = calculated(program, INSTALMENT, ["0,5", "360", "150.000"])
    # The menu key opens the result's context menu; its second entry copies the number.
    program.keys(window, "Menu")
    wait_until(lambda: session.screen.popups(program.process.pid), "the result's context menu")
    session.screen.keys("Down", "Down", "Return")
    wait_until(lambda: program.screen.clipboard() == "899,33",
               f"«Αντιγραφή αριθμού» to copy 899,33; the clipboard holds {program.screen.clipboard()!r}")


@table([(GREEK, "10.000", "75"), (LATIN, "10000", "75")],
       lambda locale, capital, _: f"numbers tarvelon {capital} under {locale}")
def numbers_in_tarvelons_input_boxes(paths, session, locale, capital, interest):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS, LC_ALL=locale)
    window = program.window(TARVELON)
    window.select("Euresi tokou gia ena poso")
    window.focus("push button", "Calculate")
    program.keys(window, "Return")
    answer_each_by_keys(program, [("Dose Kefalaio k:", capital), ("Dose epitokio r:", "3"), ("Dose meres:", "90")])
    program.acknowledge(f"O tokos einai: t= {interest}")
