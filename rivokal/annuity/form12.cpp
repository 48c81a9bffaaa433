/*
 * Lays out a window and works out the net present value of a series of payments in it. The design
 * names the controls and the constructor looks up "Text1" and "Text2" by those names, so the two
 * must change together. A click reads the count and the rate from these boxes, gets the payments
 * through the ListWindow base, then values and lists them. Counts it can't use leave the click
 * handler as a Failure, which nothing here catches.
 */
#include "rivokal/annuity/form12.h"

#include "runtime/failure.h"
#include "runtime/finance/finance.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

#include <QLabel>
#include <QLineEdit>

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// clang-format off
const WindowDesign Form12::design{
    "Form12", "Καθαρή Παρούσα Αξία", 5595, 4620, colours::inactiveCaptionText, WindowStyle::Fixed,
    Placement::CentreOfScreen,
    {
        {Label,   "Label1",   "Διάρκεια Πληρωμών",   75,  120, 2205,  255, fonts::bold975},
        {TextBox, "Text1",    "",                  2280,  120,  735,  315, fonts::regular975},
        {Label,   "Label4",   "Επιτόκιο",           960,  600, 1215,  255, fonts::bold975},
        {TextBox, "Text2",    "",                  2280,  600,  735,  315, fonts::regular975},
        {Button,  "Command1", "Υπολογισμός",       3960,  120, 1455,  495, fonts::regular975},
        {Label,   "Label3",   "Πληρωμές",           840, 1320, 1215,  255, fonts::bold975},
        {ListBox, "List1",    "",                   120, 1680, 2655, 1260, fonts::regular975},
        {Button,  "Command2", "Έξοδος",            3960, 1680, 1455,  495, fonts::regular975},
        {Frame,   "Frame1",   "Αποτέλεσμα",         120, 3120, 5295, 1335, fonts::regular975},
        {Label,   "Label2",   "",                   120,  480, 5055,  735, fonts::bold825, "Frame1"},
    },
    {"Text1", "Text2", "Command1", "List1", "Command2"},
    "Text1",
    "Command1",
};
// clang-format on

Form12::Form12(const ClickPolicy& policy)
    : ListWindow(design,
                 {QStringLiteral("Δώστε την "),
                  QStringLiteral("η πληρωμή. Θετικός αριθμός για εκροή. Αρνητικός για εισροή")},
                 policy),
      m_payments(m_form.control<QLineEdit>("Text1")), m_rate(m_form.control<QLineEdit>("Text2"))
{
}

// Everything is asked and computed before the window is written, so a Cancel or a failure leaves it
// as it was.
void Form12::Command1_Click()
{
    double np = 0;
    double rt = 0;
    if (!checkNumberIn(np, m_payments, false)) {
        return;
    }
    // The rate is read only once the count has passed, and only a refused rate goes through
    // InitialiseCommands before returning.
    if (!checkNumberIn(rt, m_rate, true)) {
        InitialiseCommands();
        return;
    }
    // The payments are counted in 16 bits; a series needs at least one.
    if (np == 0) {
        throw Failure(FailureKind::NoResult, "no payments");
    }
    // The largest count let through is 32766. This test must stay ahead of the cast below, as
    // converting a double beyond the 16-bit range is undefined.
    if (np >= 32767) {
        throw Failure(FailureKind::Overflow, "more payments than a 16-bit count holds");
    }
    const std::vector<double> a = GetValues(static_cast<std::int16_t>(np));
    // The box holds a percentage and NPV is given a fraction: 8 becomes 0.08.
    const double value = finance::NPV(divide(rt, 100), a);
    // The list gets the same vector that was valued, so the rows and the result belong together.
    AddToList(a);
    showResult(QStringLiteral("Η καθαρή παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ") +
               fixed(value));
}

} // namespace rivokal
