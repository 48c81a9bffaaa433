#include "rivokal/window/box_window.h"

#include "rivokal/window/check_number.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace rivokal {
namespace {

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
    : CalculatorWindow(row.design, policy), m_row(row), m_result(m_form.control<QLabel>(row.resultLabel))
{
    for (std::size_t at = 0; at < row.decimalNumbers.size(); ++at) {
        m_boxes.push_back(&m_form.control<QLineEdit>(QStringLiteral("Text%1").arg(at + 1)));
    }
    if (row.button) {
        connect(&m_form.control<QPushButton>(row.button->name), &QPushButton::clicked, this, [this] {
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
    std::vector<NumberInput> inputs;
    for (std::size_t at = 0; at < m_boxes.size(); ++at) {
        inputs.push_back({m_boxes[at]->text(), m_row.decimalNumbers[at]});
    }
    return CheckNumbers(inputs, m_policy.dialogs());
}

void BoxWindow::Command1_Click()
{
    const std::optional<std::vector<double>> box = checkedBoxes();
    if (!box) {
        return;
    }
    const double result = m_row.formula(*box);
    m_result.setText(m_row.fall && result < 0 ? sentence(*m_row.fall, *box, std::abs(result))
                                              : sentence(m_row.wording, *box, result));
}

} // namespace rivokal
