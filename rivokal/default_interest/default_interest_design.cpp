/*
 * Lays out two windows as data: the calculation of interest on an overdue capital, and the table
 * of rates it draws on. Each row gives a control's kind, name, caption, left, top, width and
 * height, and may name the frame that holds it. The windows' code finds controls and option groups
 * by these names, and takes an option's meaning from its place in its group. Labels with an empty
 * caption are filled at run time. After the controls comes the Tab order, which is kept apart from
 * the order of the rows.
 */
#include "rivokal/default_interest/default_interest_design.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// The order of the options carries meaning: DefaultInterestWindow compares the ids 0 and 2 in
// Frame1, and uses the id in Frame2 as an index into its list of years. Controls in a frame are
// placed from the frame's corner, so Option1(0) at 120, 330 lies within Frame1 at 240, 1560. The
// letters marked with & are all different, the digits 5 and 0 among them, so a new caption needs a
// free one. Label6, below the growing table, has anchor numbers of its own; the table ends at 6540
// and the label starts at 6660.
WindowDesign defaultInterestDesign()
{
    // clang-format off
    return {"DefaultInterestForm", "Τόκος υπερημερίας", 10080, 7215, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Label,        "Label1",     "&Κεφάλαιο (€):",                             240,  240, 2160,  285, fonts::bold825},
                {TextBox,      "Text1",      "",                                          2520,  240, 1695,  285},
                {Label,        "Label2",     "&Από:",                                      240,  660, 2160,  285, fonts::bold825},
                {DateBox,      "Text2",      "Ημερολόγιο για «Από»",                      2520,  660, 1695,  285},
                {Label,        "Label3",     "Έ&ως:",                                      240, 1080, 2160,  285, fonts::bold825},
                {DateBox,      "Text3",      "Ημερολόγιο για «Έως»",                      2520, 1080, 1695,  285},
                {Button,       "Command1",   "&Υπολογισμός",                              7905,  240, 1935,  495},
                {Button,       "Command2",   "Έ&ξοδος",                                   7905,  840, 1935,  495},
                {Button,       "Command3",   "&Πίνακας επιτοκίων…",                       7905, 1440, 1935,  495},
                {Button,       "Command4",   "Απο&θήκευση…",                              7905, 2040, 1935,  495},
                {Button,       "Command5",   "Εκτύπω&ση…",                                7905, 2640, 1935,  495},
                {Frame,        "Frame1",     "Είδος τόκου",                                240, 1560, 4560, 1500},
                {OptionButton, "Option1(0)", "Υπε&ρημερίας (νόμιμος)",                     120,  330, 4320,  285, fonts::standard, "Frame1"},
                {OptionButton, "Option1(1)", "&Δικαιοπρακτικός (ανώτατος εξωτραπεζικός)",  120,  690, 4320,  285, fonts::standard, "Frame1"},
                {OptionButton, "Option1(2)", "Ά&λλο",                                      120, 1050, 1200,  285, fonts::standard, "Frame1"},
                {Label,        "Label4",     "&Επιτόκιο (%):",                            1440, 1050, 1440,  285, fonts::standard, "Frame1"},
                {TextBox,      "Text4",      "",                                          3000, 1050, 1200,  285, fonts::standard, "Frame1"},
                {Frame,        "Frame2",     "Έτος",                                      4920, 1560, 2865, 1500},
                {OptionButton, "Option2(0)", "&Ημερολογιακό (365/366)",                    120,  330, 2625,  285, fonts::standard, "Frame2"},
                {OptionButton, "Option2(1)", "36&5 ημερών",                                120,  690, 2625,  285, fonts::standard, "Frame2"},
                {OptionButton, "Option2(2)", "36&0 ημερών",                                120, 1050, 2625,  285, fonts::standard, "Frame2"},
                {CheckBox,     "Check1",     "&Μετρά και η τελευταία ημέρα",               240, 3240, 4800,  285, fonts::bold825},
                {Label,        "Label5",     "",                                           240, 4020, 9600,  645, fonts::bold825},
                {Table,        "Table1",     "Τόκος ανά διάστημα επιτοκίου",               240, 4740, 9600, 1800, fonts::standard, {}, {}, {}, Anchor::Grows},
                {Label,        "Label6",     "",                                           240, 6660, 9600,  435, fonts::standard, {}, {}, {}, {0, 1, 1, 0}},
            },
            {"Text1", "Text2", "Text3", "Option1(0)", "Option1(1)", "Option1(2)", "Text4", "Option2(0)",
             "Option2(1)", "Option2(2)", "Check1", "Command1", "Command3", "Table1", "Command4", "Command5", "Command2"},
            "Text1",
            "Command1"};
    // clang-format on
}

// Tab follows the place of the boxes and not their numbers: Text4 stands beside Text1 in the
// frame's first line, at 330, so it comes before Text2 and Text3 at 690. The focus starts in the
// table. What lies below the table carries its own anchor numbers, while the table itself grows.
// The button Command2 ends at 6825 + 1935 = 8760, in line with the right edge of the table and the
// frame, 240 + 8520.
WindowDesign rateTableDesign()
{
    // clang-format off
    return {"RateTableForm", "Πίνακας επιτοκίων", 9000, 5355, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Table,   "Table1",   "Πίνακας επιτοκίων",       240,  240, 8520, 3000, fonts::standard, {}, {}, {}, Anchor::Grows},
                {Frame,   "Frame1",   "Νέα γραμμή",              240, 3360, 8520, 1140, fonts::standard, {}, {}, {}, {0, 1, 1, 0}},
                {Label,   "Label1",   "&Από:",                   120,  330, 2040,  285, fonts::bold825, "Frame1"},
                {DateBox, "Text1",    "Ημερολόγιο για «Από»",   2220,  330, 1500,  285, fonts::standard, "Frame1"},
                {Label,   "Label4",   "&Πηγή:",                 3840,  330,  900,  285, fonts::bold825, "Frame1"},
                {TextBox, "Text4",    "",                       4800,  330, 3600,  285, fonts::standard, "Frame1"},
                {Label,   "Label2",   "&Δικαιοπρακτικός (%):",   120,  690, 2040,  285, fonts::bold825, "Frame1"},
                {TextBox, "Text2",    "",                       2220,  690,  900,  285, fonts::standard, "Frame1"},
                {Label,   "Label3",   "&Υπερημερίας (%):",      3840,  690, 1800,  285, fonts::bold825, "Frame1"},
                {TextBox, "Text3",    "",                       5700,  690,  900,  285, fonts::standard, "Frame1"},
                {Button,  "Command1", "Προσ&θήκη",               240, 4620, 1935,  495, fonts::standard, {}, {}, {}, {0, 1, 0, 0}},
                {Button,  "Command3", "Α&φαίρεση",              2295, 4620, 1935,  495, fonts::standard, {}, {}, {}, {0, 1, 0, 0}},
                {Button,  "Command2", "Έ&ξοδος",                6825, 4620, 1935,  495, fonts::standard, {}, {}, {}, {1, 1, 0, 0}},
            },
            {"Table1", "Text1", "Text4", "Text2", "Text3", "Command1", "Command3", "Command2"},
            "Table1",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
