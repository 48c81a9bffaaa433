/*
 * Drives a calculator window from a row of data: a click on Command1 turns the boxes into numbers,
 * the row's formula turns those into one result, and sentence() words it for the result label. The
 * numbers keep the order of the boxes, so index 0 is Text1 for the formula, the wording and the
 * extra button's action alike.
 */
#include "rivokal/window/box_window.h"

#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace rivokal {
namespace {

// The named box is an index from zero, so 1 puts the number of Text2 into the sentence. It must be
// below the number of boxes, since a span does not check its index.
QString sentence(const Wording& wording, std::span<const double> box, double result)
{
    QString text = wording.prefix;
    if (wording.named) {
        text += runtime::numberText(box[wording.named->box]) + wording.named->after;
    }
    return text + wording.number(result) + wording.suffix;
}

} // namespace

BoxWindow::BoxWindow(const BoxWindowRow& row, const runtime::ClickPolicy& policy)
    : CalculatorWindow(row.design, row.resultLabel, policy), m_row(row)
{
    for (std::size_t at = 0; at < row.decimalNumbers.size(); ++at) {
        m_boxes.push_back(&m_form.control<QLineEdit>(QStringLiteral("Text%1").arg(at + 1)));
    }
    if (row.button) {
        connect(&m_form.control<QPushButton>(row.button->name), &QPushButton::clicked, this, [this] {
            // The base class guards Command1 alone, so this button needs its own guard around both
            // the checks and the action.
            m_policy.guard([this] {
                if (const std::optional<std::vector<double>> box = checkedBoxes()) {
                    m_row.button->action(*box, m_policy);
                }
            });
        });
    }
}

std::optional<std::vector<double>> BoxWindow::checkedBoxes() const
{
    std::vector<double> box(m_boxes.size());
    for (std::size_t at = 0; at < m_boxes.size(); ++at) {
        if (!checkNumberIn(box[at], *m_boxes[at], m_row.decimalNumbers[at])) {
            return std::nullopt;
        }
    }
    return box;
}

void BoxWindow::Command1_Click()
{
    const std::optional<std::vector<double>> box = checkedBoxes();
    if (!box) {
        return;
    }
    const double result = m_row.formula(*box);
    // With a fall wording, -12.5 is shown as 12.5 in that wording. Zero takes the ordinary
    // wording, and without a fall wording a negative result keeps its sign.
    showResult(m_row.fall && result < 0 ? sentence(*m_row.fall, *box, std::abs(result))
                                        : sentence(m_row.wording, *box, result));
}

} // namespace rivokal
