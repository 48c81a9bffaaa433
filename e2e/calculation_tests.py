"""The calculations: every Rivokal window and every Tarvelon option, their refusals, errors and
Cancel, driven over the accessibility bus as a screen reader drives them."""

from common import (FAILED, HELP_SOURCES, MENU, NOT_A_NUMBER, PICK_AN_OPTION, RATE_1, REFUSED, RIVOKAL_BUTTONS,
                    TARVELON, TARVELON_BUTTONS, answer_each, expect, expect_box, fill, open_window, result_label,
                    table, test)
from support import wait_until

# Rivokal: every function opened from the menu, filled, calculated, its result label read.
# (option, window title, text boxes filled by accessible name, input-box answers, result label, list)
RATE_2 = "Δώστε το επιτόκιο για το 2ο έτος"


def payment(i):
    return f"Δώστε την {i}η πληρωμή. Θετικός αριθμός για εκροή. Αρνητικός για εισροή"


RIVOKAL_WINDOWS = [
    ("Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ",
     [("Κεφάλαιο", "1000"), ("Επιτόκιο", "5"), ("Ημέρες", "360")], [],
     "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : 50.00", None),
    ("Ανατοκισμός", "ΤΥΠΟΣ ΑΝΑΤΟΚΙΣΜΟΥ",
     [("Αρχικό Κεφάλαιο", "1000"), ("Επιτόκιο", "10"), ("Αριθμός Ετών", "2")], [],
     "Το Κεφάλαιο μετά από 2 έτη θα είναι : 1210.00", None),
    ("Μέσο Επιτόκιο", "ΥΠΟΛΟΓΙΣΜΟΣ ΜΕΣΟΥ ΕΠΙΤΟΚΙΟΥ",
     [("Έτη", "2")], [(RATE_1, "10"), (RATE_2, "10")],
     "Το μέσο επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : 10.00%", ["1.\t10", "2.\t10"]),
    ("Ποσοστό Υπερ/Υποτίμησης", "ΠΟΣΟΣΤΟ ΥΠΕΡ/ΥΠΟΤΙΜΗΣΗΣ",
     [("Αξία Κτήσης", "1000"), ("Αξία Μεταπώλησης", "810"), ("Διάρκεια Χρήσης", "2")], [],
     "Το μέσο ποσοστό υποτίμησης είναι είναι : 10.00%", None),
    ("Μελλοντική Αξία", "Υπολογισμός Μελλοντικής Αξίας",
     [("Επιτόκιο", "10"), ("Διάρκεια Χρήσης", "2"), ("Ποσό Πληρωμής", "0"), ("Παρούσα Αξία", "1000")], [],
     "Η μελλοντική αξία για τις τιμές των παραμέτρων που εισάγατε είναι : 1210.00", None),
    ("Τόκος Περιόδου", "Τόκος Περιόδου",
     [("Επιτόκιο", "10"), ("Διάρκεια Χρήσης", "2"), ("Περίοδος", "2"), ("Παρούσα Αξία", "1000")], [],
     "Ο τόκος για τις τιμές των παραμέτρων που εισάγατε είναι : 52.38", None),
    ("Υπολογισμός Περιόδων", "Υπολογισμός Περιόδων",
     [("Επιτόκιο", "10"), ("Ποσό Πληρωμής", "300"), ("Παρούσα Αξία", "1000")], [],
     "Ο αριθμός των περιόδων για τις τιμές των παραμέτρων που εισάγατε είναι : 4", None),
    ("Τοκοχρεωλύσιο", "Τοκοχρεολύσιο",
     [("Επιτόκιο", "10"), ("Διάρκεια Χρήσης", "2"), ("Ποσό Πληρωμής", "1000")], [],
     "Το ποσό της δόσης για τις τιμές των παραμέτρων που εισάγατε είναι : 576.19", None),
    ("Επιτόκιο", "Επιτόκιο",
     [("Ποσό Δόσης", "600"), ("Διάρκεια Χρήσης", "2"), ("Ποσό Πληρωμής", "1000")], [],
     "Το επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : 13.07%", None),
    ("Κύριο Ποσό Πληρωμής", "Κύρια Πληρωμή",
     [("Επιτόκιο", "10"), ("Διάρκεια Χρήσης", "2"), ("Περίοδος", "1"), ("Παρούσα Αξία", "1000")], [],
     "Η κύρια πληρωμή για τις τιμές των παραμέτρων που εισάγατε είναι : 476.19", None),
    ("Καθαρή Παρούσα Αξία", "Καθαρή Παρούσα Αξία",
     [("Διάρκεια Πληρωμών", "3"), ("Επιτόκιο", "10")], [(payment(1), "-1000"), (payment(2), "500"), (payment(3), "700")],
     "Η καθαρή παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : 30.05",
     ["1.\t-1000", "2.\t500", "3.\t700"]),
    ("Παρούσα Αξία", "Παρούσα Αξία",
     [("Επιτόκιο", "10"), ("Διάρκεια Χρήσης", "2"), ("Ποσό δόσης", "100")], [],
     "Η παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : 173.55", None),
]


@table(RIVOKAL_WINDOWS, lambda option, title, *_: f"rivokal {title}")
def rivokal_window(paths, session, option, title, boxes, answers, result, lines):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, option, title)
    fill(window, boxes)
    window.press("Υπολογισμός")
    answer_each(program, answers)
    prefix = result.split(" : ")[0]
    expect(result_label(window, prefix), result, title)
    if lines is not None:
        expect(window.list_items(), lines, f"the list of {title!r}")


@test
def rivokal_refusal_and_error_keep_the_result(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, "Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
    fill(window, [("Κεφάλαιο", "1000"), ("Επιτόκιο", "5"), ("Ημέρες", "90")])
    window.press("Υπολογισμός")
    shown = result_label(window, "Ο υπολογιζόμενος τόκος")
    expect(shown, "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : 12.50", "the first result")

    window.type("Ημέρες", "30.5")
    window.press("Υπολογισμός")
    expect_box(program, "Ο αριθμός πρέπει να είναι ακέραιος", REFUSED, "the refusal's title")

    fill(window, [("Κεφάλαιο", "1e200"), ("Επιτόκιο", "1e200"), ("Ημέρες", "360")])
    window.press("Υπολογισμός")
    expect_box(program, "Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί", FAILED, "the error box's title")

    # A box the refusal or the error left open would stand under this one.
    window.type("Κεφάλαιο", "")
    window.press("Υπολογισμός")
    program.acknowledge(NOT_A_NUMBER)
    expect(result_label(window, "Ο υπολογιζόμενος τόκος"), shown, "the result after the refusals")


@test
def rivokal_input_box_refusal_and_cancel(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, "Μέσο Επιτόκιο", "ΥΠΟΛΟΓΙΣΜΟΣ ΜΕΣΟΥ ΕΠΙΤΟΚΙΟΥ")
    window.type("Έτη", "2")
    window.press("Υπολογισμός")
    program.answer(RATE_1, "abc")
    expect_box(program, NOT_A_NUMBER, REFUSED, "a refused answer")
    program.answer(RATE_1, "-5")
    program.acknowledge("Το επιτόκιο θα πρέπει να είναι θετικός αριθμός")
    program.answer(RATE_1, "10")
    program.cancel(RATE_2)
    expect([l for l in window.labels() if l.startswith("Το μέσο επιτόκιο")], [], "a result after Cancel")
    expect(window.list_items(), [], "the list after Cancel")

    # Whatever the Cancel left open would stand under these boxes.
    window.press("Υπολογισμός")
    answer_each(program, [(RATE_1, "10"), (RATE_2, "21")])
    expect(result_label(window, "Το μέσο επιτόκιο"),
           "Το μέσο επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : 15.37%", "the average after Cancel")


@test
def rivokal_no_payments_is_an_error(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    window = open_window(program, "Καθαρή Παρούσα Αξία", "Καθαρή Παρούσα Αξία")
    fill(window, [("Διάρκεια Πληρωμών", "0"), ("Επιτόκιο", "10")])
    window.press("Υπολογισμός")
    expect_box(program, "Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε", FAILED, "the error box's title")
    window.type("Διάρκεια Πληρωμών", "1")
    window.press("Υπολογισμός")
    program.answer(payment(1), "110")
    expect(result_label(window, "Η καθαρή παρούσα αξία"),
           "Η καθαρή παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : 100.00", "after the error")


HELP_FILES = [
    ("Υπολογισμός Τόκου", "tokos.txt"), ("Ανατοκισμός", "anatokismos.txt"), ("Μέσο Επιτόκιο", "mesoepitokio.txt"),
    ("Ποσοστό Υπερ/Υποτίμησης", "ypertimisi.txt"), ("Μελλοντική Αξία", "melaksia.txt"),
    ("Τόκος Περιόδου", "tokos2.txt"), ("Υπολογισμός Περιόδων", "nper.txt"), ("Τοκοχρεωλύσιο", "dosi.txt"),
    ("Επιτόκιο", "epitokio.txt"), ("Κύριο Ποσό Πληρωμής", "ppmt.txt"), ("Καθαρή Παρούσα Αξία", "npv.txt"),
    ("Παρούσα Αξία", "pv.txt"),
]


@test
def rivokal_help_lists_the_selected_function(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    menu = program.window(MENU)
    for option, file in HELP_FILES:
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
    program.closed("ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
    window = open_window(program, "Υπολογισμός Τόκου", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ")
    expect(window.text_of(window.control("text", "Κεφάλαιο")), "", "the capital box of a new window")


@test
def rivokal_exit_ends_the_program(paths, session):
    program = session.start(paths.rivokal, *RIVOKAL_BUTTONS)
    program.window(MENU).press("Έξοδος")
    expect(program.exited(), 0, "the exit status")


# Tarvelon: every option driven through its input boxes, the message box read.
K = "Dose Kefalaio k:"
R = "Dose epitokio r:"
DAYS = "Dose meres:"
YEARS = "Dose eti pou tokizetai to kefalaio:"
RATE = "Dose epomeno epitokio:"
KO = "Dose aksia ktisis tou agathou,-->Ko:"
KN = "Dose aksia metapolisis tou agathou,-->Kn"
USE = "Dose ti diarkeia xrisis tou agathou,-->n:"
PV = "Dose tin parousa aksia PV:"
N = "Dose tis periodous pliromon n:"
MONTHS = "Dose ton arithmo, olon ton miniaion pliromon:"
PMT = "Dose to poso pliromis kathe periodou PMT:"
LOAN = "Dose tin parousa aksia tou daneiou pv:"
FV = "Dose tin mellontiki aksia tou daneiou fv:"
TYPE = "Dose 0, ean i pliromi ginetai sto telos tis xronikis periodou, allios dose 1:"
# (option, answers to the prompts in order, message prompt, message title)
TARVELON_OPTIONS = [
    ("Euresi tokou gia ena poso", [(K, "1000"), (R, "8"), (DAYS, "360")], "O tokos einai: t= 80", "Tokos"),
    ("Anatokismos enos posou K", [(K, "1000"), (R, "10"), (YEARS, "2")],
     "O anatokismos einai: Kn= 1210", "Anatokismos"),
    ("Euresi mesou epitokiou ", [(YEARS, "2"), (RATE, "10"), (RATE, "10")],
     "To meso epitokio einai: ME= 10", "Meso Epitokio"),
    ("Pososto ipertimisis i ipotimisis enos agathou", [(KO, "100"), (KN, "121"), (USE, "2")],
     "To pososto ipertimisis einai: q= 10", "Pososto Ipertimisis"),
    ("FV( )", [(R, "12"), (N, "12"), (PMT, "100"), (PV, "0"), (TYPE, "0")],
     "I mellontiki timi tis etisias prosodou einai: FV= 1268.25", "Mellontiki etisia dosi"),
    ("IPmt( )", [(R, "12"), (MONTHS, "12"), (LOAN, "1000"), (FV, "0"), (TYPE, "0")],
     "O tokos tou daneiou einai:66.18547", "Tokos"),
    ("Nper( )", [(R, "12"), (PMT, "88.85"), (LOAN, "1000"), (FV, "0"), (TYPE, "0")],
     "O arithmos ton xronikon periodon, ton doseon, einai: 11.99983", "Xronikes Periodoi"),
    ("Pmt( )", [(R, "0.12"), (N, "12"), (LOAN, "1000"), (FV, "0"), (TYPE, "0")],
     "I miniaia pliromi tis dosis einai:88.84879", "Poso tis dosis"),
    ("PPmt( )", [(R, "12"), (MONTHS, "12"), (LOAN, "1000"), (FV, "0"), (TYPE, "0")],
     "I miniaia pliromi tis dosis einai:87.9691", "Poso tis dosis"),
    ("Rate( )", [(N, "12"), (PMT, "88.85"), (LOAN, "1000"), (FV, "0"), (TYPE, "0")],
     "To epitokio tou daneiou einai r= 12.00259 %", "Epitokio Daneismou"),
    ("PV( )", [(R, "12"), (N, "12"), (PMT, "88.85"), (FV, "0"), (TYPE, "0")],
     "I parousa aksia einai PV: 1000.014", "Parousa Aksia"),
]


@table(TARVELON_OPTIONS, lambda option, *_: f"tarvelon {option.strip()}")
def tarvelon_option(paths, session, option, answers, prompt, title):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    window = program.window(TARVELON)
    window.select(option)
    window.press("Calculate")
    answer_each(program, answers)
    expect_box(program, prompt, title, option)


@test
def tarvelon_refusal_cancel_and_error(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    window = program.window(TARVELON)
    window.press("Calculate")
    expect_box(program, PICK_AN_OPTION, "Error!!!", "with no option set")

    window.select("Euresi tokou gia ena poso")
    window.press("Calculate")
    program.answer(K, "abc")
    expect_box(program, "Dose arithmo!", "Error!!!", "a refused answer")
    answer_each(program, [(K, "1000"), (R, "8"), (DAYS, "40000")])
    program.acknowledge("Dose arithmo apo -32768 eos 32767!")
    program.answer(DAYS, "360")
    program.acknowledge("O tokos einai: t= 80")

    window.press("Calculate")
    program.answer(K, "1000")
    program.cancel(R)

    window.select("Pososto ipertimisis i ipotimisis enos agathou")
    window.press("Calculate")
    answer_each(program, [(KO, "0"), (KN, "121"), (USE, "2")])
    expect_box(program, "Den iparxei apotelesma gia aytes tis times!", "Error!!!", "no result")

    # Whatever the Cancel or the error box left open would stand under this box.
    window.press("Clear")
    window.press("Calculate")
    program.acknowledge(PICK_AN_OPTION)


@test
def tarvelon_exit_ends_the_program(paths, session):
    program = session.start(paths.tarvelon, *TARVELON_BUTTONS)
    program.window(TARVELON).press("Exit")
    expect(program.exited(), 0, "the exit status")
