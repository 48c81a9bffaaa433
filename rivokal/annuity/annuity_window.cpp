#include "rivokal/annuity/annuity_window.h"

#include "rivokal/annuity/annuity_design.h"
#include "rivokal/menu/check_number.h"
#include "runtime/ui/failure_policy.h"

#include <QLabel>
#include <QLineEdit>

namespace rivokal {
namespace {

// The box that takes whole numbers only, in every member.
constexpr qsizetype wholeBox = 1;

} // namespace

AnnuityWindow::AnnuityWindow(const AnnuityMember& member, const runtime::FailurePolicy& policy)
    : CalculatorWindow(annuityDesign(member), policy), m_member(member)
{
}

// The texts of the boxes, Text1 first: the design lists them in box order.
QStringList AnnuityWindow::ReadInput() const
{
    QStringList texts;
    for (const runtime::ControlDesign& control : m_design.controls) {
        if (control.kind == runtime::ControlKind::TextBox) {
            texts << m_form.textBox(control.name).text();
        }
    }
    return texts;
}

void AnnuityWindow::Command1_Click()
{
    const QStringList texts = ReadInput();
    std::vector<NumberInput> inputs;
    for (qsizetype at = 0; at < texts.size(); ++at) {
        inputs.push_back({texts[at], at != wholeBox});
    }
    const std::optional<std::vector<double>> box = CheckNumbers(inputs, m_policy.dialogs());
    if (!box) {
        return;
    }
    const double value = m_member.transform(m_member.call(*box));
    m_form.label("Label5").setText(QString::fromUtf8(m_member.prefix) + m_member.number(value) +
                                   QString::fromUtf8(m_member.suffix));
}

} // namespace rivokal
