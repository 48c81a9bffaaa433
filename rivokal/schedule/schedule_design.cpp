/*
 * Describes the schedule window as data: one function returns a WindowDesign with the window's
 * caption and size, its controls, a list of control names, and the Anchors that say how controls
 * grow or move with the window. Controls refer to one another by name only, so a renamed control
 * has to be renamed wherever its name stands: as the container of others and in the names after
 * the controls. A container stands before the controls inside it, Area1 before Frame2 and Frame2
 * before Label7, and their positions count from its corner.
 */
#include "rivokal/schedule/schedule_design.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// The letters after & are keyboard shortcuts and all differ; β, ζ, ψ and ω are still free for a
// new caption. A label with such a letter stands directly before the field it names, as Label7
// before Text5. Option2 and Option3 share Frame2, so the group names Unit and Type keep a choice
// in one pair from clearing the other. Area1 is 3315 high while its last control, Label6, ends at
// 4770 + 285 = 5055, so its lower part is reached by scrolling. The list of names keeps the order
// of the controls, without labels, containers and the picture.
WindowDesign scheduleDesign()
{
    // The table and the chart share what the window grows by, the buttons keep to its bottom; the loan,
    // the prepayments, the summary and what they save stand in an area that scrolls when they do not fit.
    constexpr Anchor wider{.width = 1};
    // Table1 and Picture1 stand side by side, so their shares of the extra width have to add up to
    // 1: 0.65 here and 0.35 for the chart. Both take the whole extra height, which keeps their
    // lower edges level, by design at 3915 + 3450 = 7365, above the buttons at 7485.
    constexpr Anchor table{.width = 0.65, .height = 1};
    // The left share equals the table's share of the width, so the gap of 120 between them stays.
    // In a window 1000 wider the table ends at 9720 + 650 = 10370, the chart starts at 9840 + 650
    // = 10490 and ends at 14880 + 1000 = 15880, still 120 from the edge at 16000.
    constexpr Anchor chart{.left = 0.65, .width = 0.35, .height = 1};
    // Moves a control down by the whole extra height without stretching it, since the table above
    // takes that height: in a window 500 higher the buttons go from 7485 to 7985 and the table
    // ends at 7865 instead of 7365.
    constexpr Anchor bottom{.top = 1};
    // For Command2 alone, which also moves by the whole extra width and so keeps its distance from
    // the right edge; the other buttons stay at the left.
    constexpr Anchor bottomRight{.left = 1, .top = 1};
    // clang-format off
    return {"ScheduleForm", "Πίνακας εξόφλησης", 15000, 8100, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Label,        "Label1",     "",                                 120,   120, 14760,  285, fonts::bold975, {}, {}, {}, wider},
                {Area,         "Area1",      "",                                 120,   480, 14760, 3315, fonts::standard, {}, {}, {}, wider},
                {Frame,        "Frame2",     "Δάνειο",                             0,     0, 14760, 1680, fonts::regular975, "Area1", {}, {}, wider},
                {Label,        "Label7",     "Ποσό δα&νείου:",                   120,   330,  2715,  285, fonts::bold825, "Frame2"},
                {TextBox,      "Text5",      "",                                2880,   330,  1215,  285, fonts::standard, "Frame2"},
                {Label,        "Label8",     "Επι&τόκιο (%):",                  4320,   330,  1620,  285, fonts::bold825, "Frame2"},
                {TextBox,      "Text6",      "",                                5940,   330,   735,  285, fonts::standard, "Frame2"},
                {OptionButton, "Option2(0)", "ετήσιο &ονομαστικό",              7080,   330,  2295,  285, fonts::bold825, "Frame2", {}, {}, {}, "Unit"},
                {OptionButton, "Option2(1)", "ανά περίοδο",                     9495,   330,  1815,  285, fonts::bold825, "Frame2", {}, {}, {}, "Unit"},
                {Label,        "Label9",     "Δόσε&ις ανά έτος:",                120,   750,  2715,  285, fonts::bold825, "Frame2"},
                {ComboBox,     "Text7",      "",                                2880,   750,  1215,  285, fonts::standard, "Frame2"},
                {Label,        "Label10",    "Αρι&θμός δόσεων:",                4320,   750,  1620,  285, fonts::bold825, "Frame2"},
                {TextBox,      "Text8",      "",                                5940,   750,   735,  285, fonts::standard, "Frame2"},
                {Label,        "Label14",    "&Ημερομηνία εκταμίευσης:",        7080,   750,  2655,  285, fonts::bold825, "Frame2"},
                {DateBox,      "Text11",     "Ημερολόγιο για «Ημερομηνία εκταμίευσης»", 9840, 750, 1695, 285, fonts::standard, "Frame2"},
                {Label,        "Label11",    "Τύπος:",                           120,  1170,  2715,  285, fonts::bold825, "Frame2"},
                {OptionButton, "Option3(0)", "Ίσες δόσεις",                     2880,  1170,  1395,  285, fonts::bold825, "Frame2", {}, {}, {}, "Type"},
                {OptionButton, "Option3(1)", "Σταθερό &χρεολύσιο",              4320,  1170,  2295,  285, fonts::bold825, "Frame2", {}, {}, {}, "Type"},
                {Label,        "Label12",    "Πε&ρίοδος χάριτος (δόσεις):",     7080,  1170,  2655,  285, fonts::bold825, "Frame2"},
                {TextBox,      "Text9",      "0",                               9840,  1170,   735,  285, fonts::standard, "Frame2"},
                {Label,        "Label13",    "Υπό&λοιπο στη λήξη (€):",        10695,  1170,  2190,  285, fonts::bold825, "Frame2"},
                {TextBox,      "Text10",     "0",                              12990,  1170,  1215,  285, fonts::standard, "Frame2"},
                {Frame,        "Frame1",     "Προπληρωμές",                        0,  1740, 10560, 1260, fonts::regular975, "Area1"},
                {Label,        "Label2",     "Έ&κτακτο ποσό κάθε περίοδο:",      120,   330,  2715,  285, fonts::bold825, "Frame1"},
                {TextBox,      "Text1",      "0",                               2880,   330,  1215,  285, fonts::standard, "Frame1"},
                {Label,        "Label3",     "από την &περίοδο:",               4320,   330,  1620,  285, fonts::bold825, "Frame1"},
                {TextBox,      "Text2",      "1",                               5940,   330,   735,  285, fonts::standard, "Frame1"},
                {Label,        "Label4",     "Ε&φάπαξ προπληρωμή:",              120,   750,  2715,  285, fonts::bold825, "Frame1"},
                {TextBox,      "Text3",      "0",                               2880,   750,  1215,  285, fonts::standard, "Frame1"},
                {Label,        "Label5",     "&στην περίοδο:",                  4320,   750,  1620,  285, fonts::bold825, "Frame1"},
                {TextBox,      "Text4",      "1",                               5940,   750,   735,  285, fonts::standard, "Frame1"},
                {OptionButton, "Option1(0)", "Η εφάπαξ μειώνει τη &διάρκεια",   7080,   330,  3375,  285, fonts::bold825, "Frame1"},
                {OptionButton, "Option1(1)", "Η εφάπαξ &μειώνει τη δόση",       7080,   750,  3375,  285, fonts::bold825, "Frame1"},
                {Frame,        "Frame3",     "Αλλα&γές επιτοκίου",             10680,  1740,  4080, 1260, fonts::regular975, "Area1", {}, {}, wider},
                {Table,        "Table3",     "Αλλαγές επιτοκίου",                120,   270,  3840,  900, fonts::standard, "Frame3", {}, {}, wider},
                {Table,        "Table2",     "Σύνοψη",                             0,  3120, 14760, 1560, fonts::standard, "Area1", {}, {}, wider},
                {Label,        "Label6",     "",                                   0,  4770, 14760,  285, fonts::bold975, "Area1", {}, {}, wider},
                {Table,        "Table1",     "Πίνακας εξόφλησης",                120,  3915,  9600, 3450, fonts::standard, {}, {}, {}, table},
                {Picture,      "Picture1",   "Διάγραμμα υπολοίπου, τόκου και χρεολυσίου", 9840, 3915, 5040, 3450, fonts::standard, {}, {}, {}, chart},
                {Button,       "Command1",   "&Υπολογισμός",                     120,  7485,  1455,  495, fonts::standard, {}, {}, {}, bottom},
                {Button,       "Command3",   "&Αποθήκευση",                     1695,  7485,  1455,  495, fonts::standard, {}, {}, {}, bottom},
                {Button,       "Command4",   "&Εκτύπωση",                       3270,  7485,  1455,  495, fonts::standard, {}, {}, {}, bottom},
                {OptionButton, "Option4(0)", "Ανά δόση",                        4965,  7590,  1335,  285, fonts::bold825, {}, {}, {}, bottom, "View"},
                {OptionButton, "Option4(1)", "Ανά έτος",                        6420,  7590,  1335,  285, fonts::bold825, {}, {}, {}, bottom, "View"},
                {Button,       "Command2",   "Έ&ξοδος",                        13425,  7485,  1455,  495, fonts::standard, {}, {}, {}, bottomRight},
            },
            {"Text5", "Text6", "Option2(0)", "Option2(1)", "Text7", "Text8", "Text11", "Option3(0)", "Option3(1)", "Text9",
             "Text10", "Text1", "Text2", "Text3", "Text4", "Option1(0)", "Option1(1)", "Table3", "Table2", "Table1",
             "Command1", "Command3", "Command4", "Option4(0)", "Option4(1)", "Command2"},
            "Text5",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
