/*
 * Lays out the loan-cost window as data: its controls with their positions, how they follow a
 * resize, and the order of the Tab key. The fixed controls are listed first, then a loop adds a
 * caption and two boxes for each loan input inside the scrolling area. Box names are computed from
 * column and input, and the window's code finds the boxes by the same formula, so the two must
 * change together.
 */
#include "rivokal/loan_cost/loan_cost_design.h"

#include "rivokal/loan_cost/loan_comparison.h"

#include <array>

namespace rivokal {
namespace {

using namespace runtime;
using enum ControlKind;

// The two columns of boxes share their left edges with the captions above them; the boxes stand in an
// area that scrolls, narrower than the area by its scroll bar.
constexpr std::array columns = {4320, 6660};
// The right-hand boxes end at 6660 + 2040 = 8700, which leaves 240 of the area's 8940 for the
// scroll bar.
constexpr int boxWidth = 2040;
// With eleven rows the last box ends at 30 + 10 * 390 + 300 = 4230, well past the area's height of
// 2520, hence the scrolling.
constexpr int boxPitch = 390;

// The caption of each box, with its Alt+letter.
// clang-format off
constexpr std::array<const char*, loanInputs> inputCaptions = {
    "&Ποσό δανείου",
    "&Ονομαστικό επιτόκιο (% ετησίως)",
    "&Εισφορά Ν. 128/75 (%)",
    "&Διάρκεια (μήνες)",
    "&Τύπος",
    "Περίοδος &χάριτος (δόσεις)",
    "Υπό&λοιπο στη λήξη (€)",
    "Εφάπαξ έξοδα (&€)",
    "Εφάπαξ έξοδα (% πο&σού)",
    "&Μηνιαία έξοδα (€)",
    "Ετήσ&ια έξοδα (€)",
};
// clang-format on

// The box of a loan's input: Α's are Text1..Text11, Β's Text12..Text22.
QString boxName(std::size_t column, std::size_t input)
{
    // Numbers start at 1 and run through Α before Β: the term of Β is 1 * 11 + 3 + 1, so Text15.
    return QStringLiteral("Text%1").arg(column * loanInputs + input + 1);
}

} // namespace

WindowDesign loanCostDesign()
{
    // The boxes and the table of figures share what the window grows by; the lines, the note and the
    // buttons keep to its bottom.
    constexpr Anchor boxes{.height = 0.3};
    // The top moves by the 0.3 that the boxes grow, and the height takes the other 0.7. The two
    // shares must add up to 1, or the table would overlap its neighbours or drift from them as the
    // window is resized.
    constexpr Anchor figures{.top = 0.3, .width = 1, .height = 0.7};
    constexpr Anchor bottomWide{.top = 1, .width = 1};
    constexpr Anchor bottom{.top = 1};
    constexpr Anchor bottomRight{.left = 1, .top = 1};
    // clang-format off
    WindowDesign design{
        "LoanCostForm", "Κόστος δανείου (ΣΕΠΠΕ)", 11460, 8250, colours::inactiveCaptionText,
        WindowStyle::Sizable, Placement::CentreOfScreen,
        {
            {Label,  "Label12",  "Δάνειο Α",               columns[0],  120, boxWidth, 285, fonts::bold975},
            {Label,  "Label13",  "Δάνειο Β (προαιρετικά)", columns[1],  120, 2565,     285, fonts::bold975},
            {Area,   "Area1",    "",                                0,  450, 8940,    2520, fonts::standard, {}, {}, {}, boxes},
            {Button, "Command3", "Αντιγραφή &Α → Β",             9000,  450, 2340,     435, fonts::bold825},
            {Table,  "Table1",   "Αποτελέσματα",                  120, 3030, 11220,   3060, fonts::standard, {}, {}, {}, figures},
            {Label,  "Label21",  "",                              120, 6150, 11220,   1140, fonts::bold975, {}, {}, {}, bottomWide},
            {Label,  "Label22",  "Ενδεικτικός υπολογισμός· το ΣΕΠΠΕ της σύμβασης το δηλώνει ο δανειστής.",
                                                                   120, 7320, 11220,    285, fonts::standard, {}, {}, {}, bottomWide},
            {Button, "Command1", "&Υπολογισμός",                  120, 7665, 1440,     465, fonts::standard, {}, {}, {}, bottom},
            {Button, "Command4", "Πί&νακας εξόφλησης Α",         1680, 7665, 2340,     465, fonts::standard, {}, {}, {}, bottom},
            {Button, "Command5", "Πίνακας εξό&φλησης Β",         4140, 7665, 2340,     465, fonts::standard, {}, {}, {}, bottom},
            {Button, "Command6", "Απο&θήκευση…",                 6600, 7665, 1680,     465, fonts::standard, {}, {}, {}, bottom},
            {Button, "Command7", "Ε&κτύπωση…",                   8400, 7665, 1560,     465, fonts::standard, {}, {}, {}, bottom},
            {Button, "Command2", "Έ&ξοδος",                     10260, 7665, 1080,     465, fonts::standard, {}, {}, {}, bottomRight},
        },
        {},
        "Text1",
        "Command1",
    };
    // clang-format on
    for (std::size_t row = 0; row < loanInputs; ++row) {
        // Measured from the top of the area, not of the window. The area starts at the window's
        // left edge, so the same column positions serve the headings outside it.
        const int top = 30 + boxPitch * static_cast<int>(row);
        // The window's code fetches these two as combo boxes and the rest as line edits, so the
        // kinds have to match there.
        const ControlKind kind = row == levyInput || row == repaymentInput ? ComboBox : TextBox;
        // The loop uses up Label1 to Label11, which is why the fixed labels start at Label12.
        design.controls.push_back({Label, QStringLiteral("Label%1").arg(row + 1), inputCaptions[row], 120,
                                   top, 4080, 300, fonts::bold825, "Area1"});
        for (std::size_t column = 0; column < columns.size(); ++column) {
            design.controls.push_back({kind, boxName(column, row), "", columns[column], top, boxWidth, 300,
                                       fonts::standard, "Area1"});
        }
    }
    // The controls were added row by row, Α beside Β, so the keyboard order is spelled out to go
    // down one whole loan before the other.
    for (std::size_t input = 0; input < loanInputs; ++input) {
        design.tabOrder.push_back(boxName(0, input));
    }
    // Copying sits between the loans, so that someone typing Α can fill Β from it before reaching
    // Β's boxes.
    design.tabOrder.push_back("Command3");
    for (std::size_t input = 0; input < loanInputs; ++input) {
        design.tabOrder.push_back(boxName(1, input));
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Table1", "Command1", "Command4", "Command5", "Command6",
                                                   "Command7", "Command2"});
    return design;
}

} // namespace rivokal
