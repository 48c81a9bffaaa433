#include "rivokal/calc/form5.h"

#include "rivokal/calc/depreciation.h"
#include "rivokal/menu/check_number.h"
#include "runtime/ui/failure_policy.h"
#include "runtime/ui/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// clang-format off
const WindowDesign Form5::design{
    "Form5", "ΠΟΣΟΣΤΟ ΥΠΕΡ/ΥΠΟΤΙΜΗΣΗΣ", 5325, 3090, colours::inactiveCaptionText, WindowStyle::Fixed,
    Placement::CentreOfScreen,
    {
        {Label,   "Label1",   "Αξία Κτήσης",       240,  360, 1335,  255, fonts::bold975},
        {TextBox, "Text1",    "",                 2400,  360,  735,  285},
        {Label,   "Label2",   "Αξία Μεταπώλησης",  240,  840, 2055,  255, fonts::bold975},
        {TextBox, "Text2",    "",                 2400,  840,  735,  285},
        {Label,   "Label3",   "Διάρκεια Χρήσης",   240, 1320, 1815,  255, fonts::bold975},
        {TextBox, "Text3",    "",                 2400, 1320,  735,  285},
        {Button,  "Command1", "Υπολογισμός",      3600,  360, 1455,  495, fonts::regular975},
        {Button,  "Command2", "Έξοδος",           3600, 1200, 1455,  495, fonts::regular975},
        {Frame,   "Frame1",   "Υπολογισμός",       120, 1800, 5055, 1095, fonts::regular975},
        {Label,   "Label4",   "",                  120,  360, 4815,  615, fonts::bold825, "Frame1"},
    },
    {"Text1", "Text2", "Text3", "Command1", "Command2"},
    "Text1",
    "Command1",
};
// clang-format on

Form5::Form5(const FailurePolicy& policy) : CalculatorWindow(design, policy) {}

void Form5::ReadInput(QString& cap1Str, QString& cap2Str, QString& yStr) const
{
    cap1Str = m_form.textBox("Text1").text();
    cap2Str = m_form.textBox("Text2").text();
    yStr = m_form.textBox("Text3").text();
}

void Form5::Command1_Click()
{
    QString cap1Str;
    QString cap2Str;
    QString yStr;
    ReadInput(cap1Str, cap2Str, yStr);
    const std::optional<std::vector<double>> values =
        CheckNumbers({{cap1Str, true}, {cap2Str, true}, {yStr, false}}, m_policy.dialogs());
    if (!values) {
        return;
    }
    const double percentage = multiply(Depreciation((*values)[0], (*values)[1], (*values)[2]), 100);
    const QString text = percentage < 0 ? QStringLiteral("Το μέσο ποσοστό υποτίμησης είναι είναι : ")
                                        : QStringLiteral("Το μέσο ποσοστό υπερτίμησης είναι είναι : ");
    m_form.label("Label4").setText(text + fixed(std::abs(percentage)) + QStringLiteral("%"));
}

} // namespace rivokal
