/*
 * Describes the borrowing-capacity window purely as data: a single returned WindowDesign holds its
 * caption, size, colour, controls and the names that refer to them. Nothing is calculated here.
 * The parts are tied together by name strings alone, so a control renamed in the table must be
 * renamed in the lists after it, in a child that names it as its frame, and wherever else it is
 * looked up.
 */
#include "rivokal/affordability/affordability_design.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// Rows of input stand 390 apart (240, 630, up to 3360), so a new row pushes the frame, the note
// and the window's height down by as much. Buttons and frame share a right edge, 7800 + 2040 = 240
// + 9600 = 9840, which leaves 240 of the 10080. Label9 is placed relative to Frame1: 120 + 9360
// leaves 120 of its 9600. The name list after the table holds every control that is neither a
// label nor a frame, so a new field or button belongs there too.
WindowDesign affordabilityDesign()
{
    // The results take what the window grows by, the note keeps to its bottom and the buttons to its right.
    constexpr Anchor grows = Anchor::Grows;
    // Only the left edge follows the window's width: 600 wider moves a button from 7800 to 8400 at
    // its old size, which keeps the margin of 240.
    constexpr Anchor right{.left = 1};
    // The note moves down and widens but keeps its height. With the window 300 taller, the frame
    // ends at 6420 instead of 6120 and the note starts at 6480 instead of 6180, so the gap of 60
    // stays. Giving the note the growing anchor instead would make it and the frame compete for
    // the same space.
    constexpr Anchor bottom{.top = 1, .width = 1};
    // clang-format off
    return {"AffordabilityForm", "Πόσο μπορώ να δανειστώ", 10080, 6990, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Label,    "Label1",   "Καθαρό ετήσιο ε&ισόδημα νοικοκυριού (€)",   240,  240, 5040, 285, fonts::bold825},
                {TextBox,  "Text1",    "",                                          5400,  240, 1695, 285},
                {Label,    "Label2",   "&Δόσεις άλλων δανείων (€ τον μήνα)",         240,  630, 5040, 285, fonts::bold825},
                {TextBox,  "Text2",    "0",                                         5400,  630, 1695, 285},
                {CheckBox, "Check1",   "Αγοράζω κατοικία για &πρώτη φορά",           240, 1020, 5040, 285, fonts::bold825},
                {Label,    "Label3",   "Ανώτατο π&οσοστό δόσεων στο εισόδημα (%)",   240, 1410, 5040, 285, fonts::bold825},
                {TextBox,  "Text3",    "",                                          5400, 1410, 1695, 285},
                {Label,    "Label4",   "&Αξία ακινήτου (€)",                         240, 1800, 5040, 285, fonts::bold825},
                {TextBox,  "Text4",    "",                                          5400, 1800, 1695, 285},
                {Label,    "Label5",   "&Επιτόκιο (% ετησίως)",                      240, 2190, 5040, 285, fonts::bold825},
                {TextBox,  "Text5",    "",                                          5400, 2190, 1695, 285},
                {Label,    "Label6",   "Εισ&φορά Ν. 128/75 (%)",                     240, 2580, 5040, 285, fonts::bold825},
                {ComboBox, "Text6",    "",                                          5400, 2580, 1695, 285},
                {Label,    "Label7",   "Διά&ρκεια (μήνες)",                          240, 2970, 5040, 285, fonts::bold825},
                {TextBox,  "Text7",    "",                                          5400, 2970, 1695, 285},
                {Label,    "Label8",   "Έλεγχος αντο&χής: επιτόκιο + (μονάδες)",     240, 3360, 5040, 285, fonts::bold825},
                {TextBox,  "Text8",    "2",                                         5400, 3360, 1695, 285},
                {Button,   "Command1", "&Υπολογισμός",                              7800,  240, 2040, 495, fonts::bold825, {}, {}, {}, right},
                {Button,   "Command3", "Πί&νακας εξόφλησης",                        7800,  840, 2040, 495, fonts::bold825, {}, {}, {}, right},
                {Button,   "Command4", "Απο&θήκευση…",                              7800, 1440, 2040, 495, fonts::bold825, {}, {}, {}, right},
                {Button,   "Command5", "Ε&κτύπωση…",                                7800, 2040, 2040, 495, fonts::bold825, {}, {}, {}, right},
                {Button,   "Command2", "Έ&ξοδος",                                   7800, 2880, 2040, 495, fonts::bold825, {}, {}, {}, right},
                {Frame,    "Frame1",   "Αποτελέσματα",                               240, 3780, 9600, 2340, fonts::bold825, {}, {}, {}, grows},
                {Label,    "Label9",   "",                                           120,  300, 9360, 1920, fonts::bold825, "Frame1", {}, {}, grows},
                {Label,    "Label10",  "Όρια ΤτΕ για δάνεια με εξασφάλιση κατοικία, από 1/1/2025· δεν ισχύουν για "
                                       "το «Σπίτι μου» και άλλα κρατικά προγράμματα· η τράπεζα αποφασίζει με "
                                       "δικά της κριτήρια.",                        240, 6180, 9600, 570, fonts::standard, {}, {}, {}, bottom},
            },
            {"Text1", "Text2", "Check1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Command1",
             "Command3", "Command4", "Command5", "Command2"},
            "Text1",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
