#include "rivokal/calc/calc_windows.h"
#include "rivokal/calc/interest.h"
#include "runtime/ui/numbers.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// clang-format off
const BoxWindowRow form2{
    {
        "form2", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ", 4530, 2940, colours::inactiveCaptionText, WindowStyle::Fixed,
        Placement::CentreOfScreen,
        {
            {Label,   "Label1",   "Κεφάλαιο :",   240,  240, 1215, 255, fonts::bold975},
            {TextBox, "Text1",    "",            1560,  240,  855, 285},
            {Label,   "Label2",   "Επιτόκιο :",   240,  720, 1215, 255, fonts::bold975},
            {TextBox, "Text2",    "",            1560,  720,  855, 285},
            {Label,   "Label3",   "Ημέρες :",     240, 1200, 1215, 375, fonts::bold975},
            {TextBox, "Text3",    "",            1560, 1200,  855, 285},
            {Button,  "Command1", "Υπολογισμός", 2760,  240, 1455, 615, fonts::regular975},
            {Button,  "Command2", "Έξοδος",      2760, 1080, 1455, 615, fonts::regular975},
            {Frame,   "Frame1",   "Αποτέλεσμα",   120, 1800, 4215, 1095, fonts::regular975},
            {Label,   "Label4",   "",             120,  360, 3975, 615, fonts::bold825, "Frame1"},
        },
        {"Command1", "Text1", "Text2", "Text3", "Command2"},
        "Command1",
        "Command1",
    },
    "Label4",
    {true, true, false},
    [](std::span<const double> box) { return Interest(box[0], box[1], box[2]); },
    {.prefix = "Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : ", .number = fixed},
};
// clang-format on

} // namespace rivokal
