/*
 * Returns the layout of one window as a single literal: size, title and colour first, then a row
 * for each control, then the names of the controls that take input and two names that stand apart.
 * It holds no behaviour. The window class passes the result to its base and then finds the
 * controls again by the names written here, so a name or a control's kind changed in a row must
 * change there as well. The only computed part is how the controls follow a change in the window's
 * size, given by the anchors.
 */
#include "rivokal/transfer/transfer_design.h"

namespace rivokal {

using namespace runtime;
using enum ControlKind;

// Text1 to Text11 are looked up by a number that follows the order of the boxes, and Text3 and
// Text7 must stay combo boxes, since the window asks for them as such. The two options sit inside
// Frame1 and are placed from its corner: the second ends at 570 + 285 = 855, within the frame's
// 915. An ampersand makes the next letter a shortcut. The letters are all different now, so a new
// caption needs one that is still free. The boxes that start at "0" can be left alone, the empty
// ones need a value.
WindowDesign transferDesign()
{
    // The table and the lines share what the window grows by; the footnote and the buttons keep to its
    // bottom.
    constexpr Anchor table{.width = 1, .height = 0.4};
    // The two shares of height add up to 1 and the top of the lines moves by the table's share,
    // which keeps the gaps as drawn. With 1000 more in height the table ends at 2760 + 400 = 3160,
    // the lines start at 2880 + 400 = 3280 and end at 5925 + 1000 = 6925, and the footnote moves
    // from 6045 to 7045: both gaps stay 120. Changing one share alone would make the controls
    // overlap or drift apart.
    constexpr Anchor lines{.top = 0.4, .width = 1, .height = 0.6};
    // For the footnote, which moves down by the whole growth and widens with the window, so its
    // long sentence gains room.
    constexpr Anchor bottomWide{.top = 1, .width = 1};
    // For the buttons on the left, which move down but keep their size and their distance from the
    // left edge.
    constexpr Anchor bottom{.top = 1};
    // For the closing button alone, which moves both ways: drawn to end at 12345 + 1935 = 14280,
    // it stays 120 short of the right edge at any larger width.
    constexpr Anchor bottomRight{.left = 1, .top = 1};
    // clang-format off
    return {"TransferForm", "Μεταφορά δανείου", 14400, 7080, colours::inactiveCaptionText,
            WindowStyle::Sizable, Placement::CentreOfScreen,
            {
                {Label,        "Label1",     "Σημερινό δάνειο",                                 120,  120, 6720,  285, fonts::bold975},
                {Label,        "Label4",     "Υπό&λοιπο κεφαλαίου σήμερα (€)",                   120,  480, 4860,  285, fonts::bold825},
                {TextBox,      "Text1",      "",                                               5100,  480, 1740,  300},
                {Label,        "Label5",     "&Επιτόκιο σημερινού δανείου (% ετησίως)",          120,  855, 4860,  285, fonts::bold825},
                {TextBox,      "Text2",      "",                                               5100,  855, 1740,  300},
                {Label,        "Label6",     "Ει&σφορά Ν. 128/75 (%)",                           120, 1230, 4860,  285, fonts::bold825},
                {ComboBox,     "Text3",      "",                                               5100, 1230, 1740,  300},
                {Label,        "Label7",     "Υπόλοιπες &δόσεις (μήνες)",                        120, 1605, 4860,  285, fonts::bold825},
                {TextBox,      "Text4",      "",                                               5100, 1605, 1740,  300},
                {Label,        "Label8",     "&Προμήθεια πρόωρης εξόφλησης (% του υπολοίπου)",   120, 1980, 4860,  285, fonts::bold825},
                {TextBox,      "Text5",      "0",                                              5100, 1980, 1740,  300},
                {Label,        "Label2",     "Νέα προσφορά",                                    120, 2400, 6720,  285, fonts::bold975},
                {Label,        "Label9",     "Επι&τόκιο νέου δανείου (% ετησίως)",               120, 2760, 4860,  285, fonts::bold825},
                {TextBox,      "Text6",      "",                                               5100, 2760, 1740,  300},
                {Label,        "Label10",    "Εισ&φορά Ν. 128/75 (%)",                           120, 3135, 4860,  285, fonts::bold825},
                {ComboBox,     "Text7",      "",                                               5100, 3135, 1740,  300},
                {Label,        "Label11",    "Διά&ρκεια νέου δανείου (μήνες)",                   120, 3510, 4860,  285, fonts::bold825},
                {TextBox,      "Text8",      "",                                               5100, 3510, 1740,  300},
                {Label,        "Label12",    "Έξοδα μεταφοράς (&€)",                             120, 3885, 4860,  285, fonts::bold825},
                {TextBox,      "Text9",      "0",                                              5100, 3885, 1740,  300},
                {Label,        "Label13",    "Έξοδα μεταφοράς (% του υπ&ολοίπου)",               120, 4260, 4860,  285, fonts::bold825},
                {TextBox,      "Text10",     "0",                                              5100, 4260, 1740,  300},
                {Label,        "Label14",    "&Μηνιαία έξοδα νέου δανείου (€)",                  120, 4635, 4860,  285, fonts::bold825},
                {TextBox,      "Text11",     "0",                                              5100, 4635, 1740,  300},
                {Frame,        "Frame1",     "Τα έξοδα",                                        120, 5010, 6720,  915, fonts::bold825},
                {OptionButton, "Option1(0)", "τα πληρ&ώνω σήμερα",                              120,  270, 6360,  285, fonts::bold825, "Frame1"},
                {OptionButton, "Option1(1)", "προστίθεντ&αι στο νέο δάνειο",                    120,  570, 6360,  285, fonts::bold825, "Frame1"},
                {Table,        "Table1",     "Σύγκριση",                                       7080,  120, 7200, 2640, fonts::standard, {}, {}, {}, table},
                {Label,        "Label3",     "",                                               7080, 2880, 7200, 3045, fonts::bold825, {}, {}, {}, lines},
                {Label,        "Label15",    "Ενδεικτικός υπολογισμός· δεσμευτικοί είναι οι όροι της σύμβασης.",
                                                                                                120, 6045, 14160,  285, fonts::standard, {}, {}, {}, bottomWide},
                {Button,       "Command1",   "&Υπολογισμός",                                    120, 6435, 1935,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,       "Command3",   "Πίνακας εξόφλησης σ&ημερινού",                   2175, 6435, 3300,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,       "Command4",   "Πίνακας εξόφλησης &νέου",                        5595, 6435, 3000,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,       "Command5",   "Απο&θήκευση…",                                   8715, 6435, 1680,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,       "Command6",   "Ε&κτύπωση…",                                    10515, 6435, 1560,  495, fonts::bold825, {}, {}, {}, bottom},
                {Button,       "Command2",   "Έ&ξοδος",                                       12345, 6435, 1935,  495, fonts::bold825, {}, {}, {}, bottomRight},
            },
            {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
             "Option1(0)", "Option1(1)", "Table1", "Command1", "Command3", "Command4", "Command5", "Command6",
             "Command2"},
            "Text1",
            "Command1"};
    // clang-format on
}

} // namespace rivokal
