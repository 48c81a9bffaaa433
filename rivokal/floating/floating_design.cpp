/*
 * Describes the floating-rate window as data: the inputs on the left in an area of their own, the
 * table of resets and the summary lines on the right, and a row of buttons along the bottom. The
 * anchors say how each part takes up the growth of the window, while the numbers in the entries
 * give its starting layout. The window's code finds the controls by these names and hands some of
 * them, such as Table1 and Label10, on to its base class, so names and kinds have to agree with
 * it.
 */
#include "rivokal/floating/floating_design.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// Places are counted from the parent: Table2 sits in Frame1, which sits in Area1, so moving the
// area carries them all along. Both columns end at 6300 and the buttons start at 6435. Text5 and
// Text6 are combo boxes in spite of their names, and the window's code fetches them as such.
// Text7, Text8 and Text9 start at 0, which stands for no fixed start and no shift, so a plain loan
// needs none of them touched. The closing list holds the controls that can be used, and a new one
// has to be added there too.
WindowDesign floatingDesign()
{
    // The boxes scroll in their area when the window is short; the table of resets and the lines share
    // what it grows by, the buttons keep to its bottom.
    constexpr Anchor boxes{.height = 1};
    // Takes the whole growth in width and half of that in height. The area of boxes has no share
    // in the width, so the right-hand column gets all of it.
    constexpr Anchor table{.width = 1, .height = 0.5};
    // The top has to move by the same share as the table's height, and top and height together
    // have to make 1. If the window grows by 1000, the table gains 500, the lines move down 500
    // and gain 500; the gap of 120 between them stays, and their lower edge keeps level with that
    // of the area.
    constexpr Anchor lines{.top = 0.5, .width = 1, .height = 0.5};
    // The buttons move down by the full growth and keep their size and left edge.
    constexpr Anchor bottom{.top = 1};
    // Moves right as well, so that Command2 keeps its distance of 120 from the right edge, in line
    // with the table and the lines above it.
    constexpr Anchor bottomRight{.left = 1, .top = 1};
    // clang-format off
    return {"FloatingForm", "Δάνειο κυμαινόμενου επιτοκίου", 14400, 7080, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Area,     "Area1",    "",                                               0,  120, 7080, 6180, fonts::standard, {}, {}, {}, boxes},
                {Label,    "Label1",   "&Ποσό δανείου (€)",                            120,    0, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text1",    "",                                            4800,    0, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label2",   "&Διάρκεια (μήνες)",                            120,  375, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text2",    "",                                            4800,  375, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label3",   "Επιτόκιο &βάσης σήμερα (%)",                   120,  750, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text3",    "",                                            4800,  750, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label4",   "Περι&θώριο τράπεζας (%)",                      120, 1125, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text4",    "",                                            4800, 1125, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label5",   "&Εισφορά Ν. 128/75 (%)",                       120, 1500, 4560,  285, fonts::bold825, "Area1"},
                {ComboBox, "Text5",    "",                                            4800, 1500, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label6",   "Α&ναπροσαρμογή κάθε",                          120, 1875, 4560,  285, fonts::bold825, "Area1"},
                {ComboBox, "Text6",    "",                                            4800, 1875, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label7",   "Σταθερό επιτόκιο στην αρχή: &μήνες",           120, 2250, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text7",    "0",                                           4800, 2250, 1980,  300, fonts::standard, "Area1"},
                {Label,    "Label8",   "Σταθερό επιτόκιο στην αρχή: επι&τόκιο (%)",    120, 2625, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text8",    "0",                                           4800, 2625, 1980,  300, fonts::standard, "Area1"},
                {CheckBox, "Check1",   "&Κατώτατο όριο επιτοκίου βάσης 0 %",           120, 3000, 6660,  285, fonts::bold825, "Area1"},
                {Label,    "Label9",   "Μετατόπιση &σεναρίου (± μονάδες)",             120, 3375, 4560,  285, fonts::bold825, "Area1"},
                {TextBox,  "Text9",    "0",                                           4800, 3375, 1980,  300, fonts::standard, "Area1"},
                {Frame,    "Frame1",   "Πο&ρεία επιτοκίου βάσης",                      120, 3780, 6660, 2280, fonts::bold825, "Area1"},
                {Table,    "Table2",   "Πορεία επιτοκίου βάσης",                       120,  300, 6420, 1860, fonts::standard, "Frame1"},
                {Table,    "Table1",   "Αναπροσαρμογές",                              7200,  120, 7080, 3000, fonts::standard, {}, {}, {}, table},
                {Label,    "Label10",  "",                                            7200, 3240, 7080, 3060, fonts::bold825, {}, {}, {}, lines},
                {Button,   "Command1", "&Υπολογισμός",                                 120, 6435, 1935,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,   "Command3", "Πίνακας εξό&φλησης",                          2175, 6435, 2700,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,   "Command4", "Αποθ&ήκευση…",                                4995, 6435, 1680,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,   "Command5", "Εκτύπ&ωση…",                                  6795, 6435, 1560,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,   "Command2", "Έ&ξοδος",                                    12345, 6435, 1935,  495, fonts::bold825, {}, {}, {}, bottomRight},
            },
            {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Check1", "Text9", "Table2",
             "Table1", "Command1", "Command3", "Command4", "Command5", "Command2"},
            "Text1",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
