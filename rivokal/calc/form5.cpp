#include "rivokal/calc/calc_windows.h"
#include "rivokal/calc/depreciation.h"
#include "runtime/ui/numbers.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// A fall is shown by its size under its own wording, never with a minus sign.
// clang-format off
const BoxWindowRow Form5{
    {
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
    },
    "Label4",
    {true, true, false},
    [](std::span<const double> box) { return multiply(Depreciation(box[0], box[1], box[2]), 100); },
    {.prefix = "Το μέσο ποσοστό υπερτίμησης είναι είναι : ", .number = fixed, .suffix = "%"},
    Wording{.prefix = "Το μέσο ποσοστό υποτίμησης είναι είναι : ", .number = fixed, .suffix = "%"},
};
// clang-format on

} // namespace rivokal
