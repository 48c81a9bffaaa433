#include "rivokal/calc/calc_windows.h"
#include "rivokal/calc/compound_interest.h"
#include "runtime/ui/numbers.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// clang-format off
const BoxWindowRow Form3{
    {
        "Form3", "ΤΥΠΟΣ ΑΝΑΤΟΚΙΣΜΟΥ", 5850, 3285, colours::inactiveCaptionText, WindowStyle::Fixed,
        Placement::CentreOfScreen,
        {
            {Label,   "Label1",   "Αρχικό Κεφάλαιο :",  240,  240, 1935,  255, fonts::bold975},
            {TextBox, "Text1",    "",                  2400,  240, 1335,  285},
            {Label,   "Label2",   "Επιτόκιο :",        1080,  720, 1095,  255, fonts::bold975},
            {TextBox, "Text2",    "",                  2400,  720,  735,  285},
            {Label,   "Label3",   "Αριθμός Ετών :",     600, 1200, 1575,  255, fonts::bold975},
            {TextBox, "Text3",    "",                  2400, 1200,  735,  285},
            {Button,  "Command1", "Υπολογισμός",       3960,  120, 1455,  615, fonts::regular975},
            {Button,  "Command2", "Έξοδος",            3960, 1080, 1455,  615, fonts::regular975},
            {Frame,   "Frame1",   "Αποτέλεσμα",         120, 1920, 5535, 1215, fonts::regular975},
            {Label,   "Label4",   "",                   120,  480, 5295,  615, fonts::bold825, "Frame1"},
        },
        {"Text1", "Text2", "Text3", "Command1", "Command2"},
        "Text1",
        "Command1",
    },
    "Label4",
    {true, true, false},
    [](std::span<const double> box) { return CompoundInterest(box[0], box[1], box[2]); },
    {.prefix = "Το Κεφάλαιο μετά από ", .named = NamedBox{2, " έτη θα είναι : "}, .number = fixed},
};
// clang-format on

} // namespace rivokal
