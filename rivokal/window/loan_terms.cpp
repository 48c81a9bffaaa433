/*
 * Fills an editable box with the levies a loan may carry and checks that rate and levy together
 * stay within what the finance code allows. Both functions take percentages.
 */
#include "rivokal/window/loan_terms.h"

#include "runtime/numbers/numbers.h"

#include <QComboBox>
#include <array>

namespace rivokal {
namespace {

// The levies of the law in force as of 2023.
struct Levy {
    double percent;
    const char* loans;
};
constexpr std::array levies = {Levy{0.60, "καταναλωτικά και επαγγελματικά δάνεια"},
                               Levy{0.12, "στεγαστικά δάνεια"}, Levy{0, "χωρίς εισφορά"}};

} // namespace

void offerLevies(QComboBox& box, double percent)
{
    for (const Levy& choice : levies) {
        box.addItem(runtime::fixed(choice.percent) + QStringLiteral(" — ") + QString::fromUtf8(choice.loans),
                    choice.percent);
    }
    // Choosing an entry would leave its whole caption in the edit field; this replaces it with the
    // bare percentage kept as the item's data.
    QObject::connect(&box, &QComboBox::activated, &box,
                     [&box](int index) { box.setEditText(runtime::fixed(box.itemData(index).toDouble())); });
    // Set last, because adding the first item to an empty combo box selects it and overwrites the
    // text.
    box.setEditText(runtime::fixed(percent));
}

bool checkChargedRate(const BoxName& rateBox,
                      double ratePercent,
                      double levyPercent,
                      runtime::Dialogs& dialogs)
{
    // Percentages become fractions here: a levy of 0.60 is passed as 0.006.
    if (finance::chargedRateAllowed({0, ratePercent / 100, levyPercent / 100, 1, 0, 0, 0})) {
        return true;
    }
    refuseBox(rateBox,
              QStringLiteral("έως %1, ώστε μαζί με την εισφορά να μην ξεπερνά το %2")
                  .arg(runtime::numberText(loanRateRange.most - levyPercent),
                       runtime::numberText(loanRateRange.most)),
              dialogs);
    return false;
}

} // namespace rivokal
