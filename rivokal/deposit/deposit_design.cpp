/*
 * Lays out the deposit window as plain data: one entry a control, with its kind, name, caption or
 * starting text, place, font, parent and, for some options, a group. The names are the contract
 * with the deposit window's code, which looks its boxes, option groups and result label up by
 * these strings, so a rename has to be made in both. The captions of the three basis options come
 * from dayBases, the same table the window later indexes by the chosen option.
 */
#include "rivokal/deposit/deposit_design.h"

#include "rivokal/window/day_bases.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// A control that names a frame as its parent is placed from that frame's corner: Text4 at top 330
// in Frame1, which starts at 1500, lands near 1830. Span and Basis share Frame1, so each carries a
// group name to keep its choices apart; the Option3 pair names none and is fetched by its frame,
// Frame2. The number in Option2(n) has to stay the index into dayBases. Text3 starts at 15, so a
// tax rate is there before the user types. The closing list names the controls that take input,
// with labels and frames left out.
WindowDesign depositDesign()
{
    // clang-format off
    return {"DepositForm", "Τόκος κατάθεσης μετά φόρου", 9000, 5715, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Label,        "Label1",     "&Κεφάλαιο:",                    240,  240, 3000,  285, fonts::bold825},
                {TextBox,      "Text1",      "",                             3360,  240, 1695,  285},
                {Label,        "Label2",     "&Επιτόκιο (% ετησίως, μικτό):", 240,  660, 3000,  285, fonts::bold825},
                {TextBox,      "Text2",      "",                             3360,  660, 1695,  285},
                {Label,        "Label3",     "&Παρακράτηση φόρου (%):",       240, 1080, 3000,  285, fonts::bold825},
                {TextBox,      "Text3",      "15",                           3360, 1080, 1695,  285},
                {Button,       "Command1",   "&Υπολογισμός",                 7305,  240, 1455,  495},
                {Button,       "Command2",   "Έ&ξοδος",                      7305,  840, 1455,  495},
                {Frame,        "Frame1",     "Διάρκεια",                      240, 1500, 8520, 1680},
                {OptionButton, "Option1(0)", "Σε &μήνες",                     120,  330, 2160,  285, fonts::bold825, "Frame1", {}, {}, {}, "Span"},
                {Label,        "Label4",     "&Διάρκεια (μήνες):",           2400,  330, 2400,  285, fonts::bold825, "Frame1"},
                {TextBox,      "Text4",      "",                             4920,  330, 1200,  285, fonts::standard, "Frame1"},
                {OptionButton, "Option1(1)", "Με &ημερομηνίες",               120,  750, 2160,  285, fonts::bold825, "Frame1", {}, {}, {}, "Span"},
                {Label,        "Label5",     "&Από:",                        2400,  750,  600,  285, fonts::bold825, "Frame1"},
                {DateBox,      "Text5",      "Ημερολόγιο για «Από»",         3060,  750, 1695,  285, fonts::standard, "Frame1"},
                {Label,        "Label6",     "Έ&ως:",                        4920,  750,  600,  285, fonts::bold825, "Frame1"},
                {DateBox,      "Text6",      "Ημερολόγιο για «Έως»",         5580,  750, 1695,  285, fonts::standard, "Frame1"},
                {OptionButton, "Option2(0)", optionCaption(dayBases[0]),    2400, 1170, 1900,  285, fonts::standard, "Frame1", {}, {}, {}, "Basis"},
                {OptionButton, "Option2(1)", optionCaption(dayBases[1]),    4380, 1170, 1900,  285, fonts::standard, "Frame1", {}, {}, {}, "Basis"},
                {OptionButton, "Option2(2)", optionCaption(dayBases[2]),    6360, 1170, 2040,  285, fonts::standard, "Frame1", {}, {}, {}, "Basis"},
                {Frame,        "Frame2",     "Απόδοση τόκων",                 240, 3300, 8520,  720},
                {OptionButton, "Option3(0)", "στη &λήξη",                     120,  330, 2160,  285, fonts::bold825, "Frame2"},
                {OptionButton, "Option3(1)", "μη&νιαία με ανατοκισμό",       2400,  330, 3000,  285, fonts::bold825, "Frame2"},
                {Label,        "Label7",     "",                              240, 4140, 8520, 1335, fonts::bold825},
            },
            {"Text1", "Text2", "Text3", "Option1(0)", "Text4", "Option1(1)", "Text5", "Text6", "Option2(0)",
             "Option2(1)", "Option2(2)", "Option3(0)", "Option3(1)", "Command1", "Command2"},
            "Text1",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
