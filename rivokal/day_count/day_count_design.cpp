/*
 * Lays out one window as data: each row gives a control's kind, name, caption, left, top, width
 * and height. DayCountWindow looks its controls up by these names, so a renamed row must be
 * renamed there too. Label5 and the boxes start with no text; the window writes its result line
 * into Label5.
 */
#include "rivokal/day_count/day_count_design.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// Edges line up by sums: 6705 + 1455 and 240 + 7920 both end at 8160, 240 short of the form's
// 8400. The list of names after the controls is the Tab order, which puts the table between the
// two buttons.
WindowDesign dayCountDesign()
{
    // clang-format off
    return {"DayCountForm", "Τόκος μεταξύ ημερομηνιών", 8400, 4110, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Label,    "Label1",   "&Κεφάλαιο:",              240,  240, 2520,  285, fonts::bold825},
                {TextBox,  "Text1",    "",                       2880,  240, 1695,  285},
                {Label,    "Label2",   "&Επιτόκιο (% ετησίως):",  240,  660, 2520,  285, fonts::bold825},
                {TextBox,  "Text2",    "",                       2880,  660, 1695,  285},
                {Label,    "Label3",   "&Από:",                   240, 1080, 2520,  285, fonts::bold825},
                {DateBox,  "Text3",    "Ημερολόγιο για «Από»",   2880, 1080, 1695,  285},
                {Label,    "Label4",   "Έ&ως:",                   240, 1500, 2520,  285, fonts::bold825},
                {DateBox,  "Text4",    "Ημερολόγιο για «Έως»",   2880, 1500, 1695,  285},
                {Button,   "Command1", "&Υπολογισμός",           6705,  240, 1455,  495},
                {Button,   "Command2", "Έ&ξοδος",                6705,  840, 1455,  495},
                {Label,    "Label5",   "",                        240, 1980, 7920,  435, fonts::bold825},
                {Table,    "Table1",   "Τόκος ανά βάση ημερών",   240, 2550, 7920, 1320, fonts::standard, {}, {}, {},
                 Anchor::Grows},
            },
            {"Text1", "Text2", "Text3", "Text4", "Command1", "Table1", "Command2"},
            "Text1",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
