#include "rivokal/calc/calc_windows.h"

#include "rivokal/calc/compound_interest.h"
#include "rivokal/calc/depreciation.h"
#include "rivokal/calc/interest.h"
#include "runtime/numbers/numbers.h"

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

// clang-format off
const BoxWindowRow Form3{
    {
        "Form3", "ΤΥΠΟΣ ΑΝΑΤΟΚΙΣΜΟΥ", 5850, 3285, colours::inactiveCaptionText, WindowStyle::Fixed,
        Placement::CentreOfScreen,
        {
            {Label,   "Label1",   "Αρχικό Κεφάλαιο :",  240,  240, 1995,  255, fonts::bold975},
            {TextBox, "Text1",    "",                  2400,  240, 1335,  285},
            {Label,   "Label2",   "Επιτόκιο :",        1080,  720, 1125,  255, fonts::bold975},
            {TextBox, "Text2",    "",                  2400,  720,  735,  285},
            {Label,   "Label3",   "Αριθμός Ετών :",     600, 1200, 1680,  255, fonts::bold975},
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

// A fall is shown by its size under its own wording, never with a minus sign.
// clang-format off
const BoxWindowRow Form5{
    {
        "Form5", "ΠΟΣΟΣΤΟ ΥΠΕΡ/ΥΠΟΤΙΜΗΣΗΣ", 5325, 3090, colours::inactiveCaptionText, WindowStyle::Fixed,
        Placement::CentreOfScreen,
        {
            {Label,   "Label1",   "Αξία Κτήσης",       240,  360, 1365,  255, fonts::bold975},
            {TextBox, "Text1",    "",                 2400,  360,  735,  285},
            {Label,   "Label2",   "Αξία Μεταπώλησης",  240,  840, 2100,  255, fonts::bold975},
            {TextBox, "Text2",    "",                 2400,  840,  735,  285},
            {Label,   "Label3",   "Διάρκεια Χρήσης",   240, 1320, 1860,  255, fonts::bold975},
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
