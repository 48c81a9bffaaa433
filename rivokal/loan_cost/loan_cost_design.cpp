#include "rivokal/loan_cost/loan_cost_design.h"

#include "rivokal/loan_cost/loan_comparison.h"

#include <array>

namespace rivokal {
namespace {

using namespace runtime;
using enum ControlKind;

// The two columns of boxes and the three of figures share their left edges with the window.
constexpr std::array columns = {4320, 6660, 9000};
constexpr int columnWidth = 2220;
constexpr int boxTop = 480;
constexpr int boxPitch = 390;
constexpr int resultsTop = 3240;
constexpr int figureTop = 600;
constexpr int figurePitch = 300;

// The caption of each box, with its Alt+letter.
// clang-format off
constexpr std::array<const char*, loanInputs> inputCaptions = {
    "&Ποσό δανείου",
    "&Ονομαστικό επιτόκιο (% ετησίως)",
    "&Εισφορά Ν. 128/75 (%)",
    "&Διάρκεια (μήνες)",
    "Εφάπαξ έξοδα (&€)",
    "Εφάπαξ έξοδα (% πο&σού)",
    "&Μηνιαία έξοδα (€)",
};
// clang-format on

QString indexed(const char* name, std::size_t index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

WindowDesign loanCostDesign()
{
    // clang-format off
    WindowDesign design{
        "LoanCostForm", "Κόστος δανείου (ΣΕΠΠΕ)", 11460, 8250, colours::inactiveCaptionText,
        WindowStyle::Sizable, Placement::CentreOfScreen,
        {
            {Label,  "Label8",   "Δάνειο Α",               columns[0],  120, columnWidth, 285, fonts::bold975},
            {Label,  "Label9",   "Δάνειο Β (προαιρετικά)", columns[1],  120, 2565,        285, fonts::bold975},
            {Button, "Command3", "Αντιγραφή &Α → Β",       columns[2],  480, 2340,        435, fonts::bold825},
            {Frame,  "Frame1",   "Αποτελέσματα",                 120, resultsTop, 11220, 3075, fonts::bold975},
            {Label,  "Label18",  "Α",                  columns[0] - 120, 300, columnWidth, 255, fonts::bold825, "Frame1"},
            {Label,  "Label19",  "Β",                  columns[1] - 120, 300, columnWidth, 255, fonts::bold825, "Frame1"},
            {Label,  "Label20",  "Διαφορά (Β − Α)",    columns[2] - 120, 300, columnWidth, 255, fonts::bold825, "Frame1"},
            {Label,  "Label21",  "",                             120, 6435, 11220,  735, fonts::bold975},
            {Label,  "Label22",  "Ενδεικτικός υπολογισμός· το ΣΕΠΠΕ της σύμβασης το δηλώνει ο δανειστής.",
                                                                  120, 7230, 11220,  285},
            {Button, "Command1", "&Υπολογισμός",                 120, 7635, 1935,   495, fonts::bold825},
            {Button, "Command4", "Πί&νακας εξόφλησης Α",        2175, 7635, 2700,   495, fonts::bold825},
            {Button, "Command5", "Πίνακας εξό&φλησης Β",        4995, 7635, 2700,   495, fonts::bold825},
            {Button, "Command2", "Έ&ξοδος",                     9405, 7635, 1935,   495, fonts::bold825},
        },
        {},
        "Text1",
        "Command1",
    };
    // clang-format on
    for (std::size_t row = 0; row < loanInputs; ++row) {
        const int top = boxTop + boxPitch * static_cast<int>(row);
        const ControlKind kind = row == levyInput ? ComboBox : TextBox;
        design.controls.push_back({Label, QStringLiteral("Label%1").arg(row + 1), inputCaptions[row], 120,
                                   top, 4080, 300, fonts::bold825});
        for (std::size_t column = 0; column < 2; ++column) {
            const QString name = QStringLiteral("Text%1").arg(column * loanInputs + row + 1);
            design.controls.push_back({kind, name, "", columns[column], top, columnWidth, 300});
        }
    }
    for (std::size_t row = 0; row < comparedFigures; ++row) {
        const int top = figureTop + figurePitch * static_cast<int>(row);
        design.controls.push_back({Label, QStringLiteral("Label%1").arg(10 + row), figureCaptions[row], 120,
                                   top, 3960, 255, fonts::bold825, "Frame1"});
        for (std::size_t column = 0; column < 3; ++column) {
            design.controls.push_back({Label,
                                       indexed(column == 0   ? "Result1"
                                               : column == 1 ? "Result2"
                                                             : "Result3",
                                               row),
                                       "", columns[column] - 120, top, columnWidth, 255, fonts::standard,
                                       "Frame1"});
        }
    }
    for (std::size_t box = 1; box <= loanInputs; ++box) {
        design.tabOrder.push_back(QStringLiteral("Text%1").arg(box));
    }
    design.tabOrder.push_back("Command3");
    for (std::size_t box = loanInputs + 1; box <= 2 * loanInputs; ++box) {
        design.tabOrder.push_back(QStringLiteral("Text%1").arg(box));
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Command1", "Command4", "Command5", "Command2"});
    return design;
}

} // namespace rivokal
