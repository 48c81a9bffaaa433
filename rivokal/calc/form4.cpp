/*
 * Asks for a number of years, then for one rate per year, and shows the single rate that compounds
 * to the same growth. The constructor hands ListWindow the design, the prompt and the refusal
 * texts, and binds the years box and the heading label. A click runs check, questions and average
 * in that order, and then fills the heading, the list and the result.
 */
#include "rivokal/calc/form4.h"

#include "rivokal/calc/avg_interest.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

#include <QLabel>
#include <QLineEdit>

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// clang-format off
const WindowDesign Form4::design{
    "Form4", "ΥΠΟΛΟΓΙΣΜΟΣ ΜΕΣΟΥ ΕΠΙΤΟΚΙΟΥ", 5460, 4455, colours::inactiveCaptionText, WindowStyle::Fixed,
    Placement::CentreOfScreen,
    {
        {Label,   "Label1",   "Έτη :",              720,  120,  615,  255, fonts::bold975},
        {TextBox, "Text1",    "",                  1320,  120,  735,  315, fonts::regular975},
        {Button,  "Command1", "Υπολογισμός",       3600,  120, 1695,  615, fonts::regular975},
        {Button,  "Command2", "Έξοδος",            3600,  960, 1695,  615, fonts::regular975},
        {Label,   "Label3",   "",                   240,  840, 2655,  255, fonts::bold825},
        {ListBox, "List1",    "Επιτόκια ανά έτος",  240, 1320, 2655, 1260, fonts::regular975},
        {Frame,   "Frame1",   "Αποτέλεσμα",         240, 2880, 4815, 1335, fonts::regular975},
        {Label,   "Label2",   "",                   120,  480, 4575,  735, fonts::bold825, "Frame1"},
    },
    {"Text1", "Command1", "List1", "Command2"},
    "Text1",
    "Command1",
};
// clang-format on

Form4::Form4(const ClickPolicy& policy)
    : ListWindow(design,
                 {QStringLiteral("Δώστε το επιτόκιο για το "), QStringLiteral("ο έτος"),
                  Refusal{QStringLiteral("Το επιτόκιο θα πρέπει να είναι θετικός αριθμός"),
                          QStringLiteral("Λανθασμένη Εισαγωγή Στοιχείου")}},
                 policy),
      m_years(m_form.control<QLineEdit>("Text1")), m_heading(m_form.control<QLabel>("Label3"))
{
}

// Everything is asked and computed before the window is written, so a Cancel or a failure leaves it
// as it was.
void Form4::Command1_Click()
{
    double years = 0;
    // A refused count ends the click here, before any rate is asked; the reset empties the years
    // box, the list and the result but leaves the heading.
    if (!checkNumberIn(years, m_years, false)) {
        InitialiseCommands();
        return;
    }
    // The count has to fit a 32-bit integer: 3e9 ends in the error box instead of a question.
    const std::vector<double> a = GetValues(roundToInt32(years));
    // AvgInterest gives a fraction, so 0.0989 becomes 9.89 for display. For 0 years it throws, and
    // the lines below are not reached.
    const double average = multiply(AvgInterest(a), 100);
    m_heading.setText(QStringLiteral("Έτος        Επιτόκιο"));
    AddToList(a);
    showResult(QStringLiteral("Το μέσο επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : ") +
               fixed(average) + QStringLiteral("%"));
}

} // namespace rivokal
