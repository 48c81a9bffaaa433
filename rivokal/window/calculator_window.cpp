/*
 * Builds a calculator window from its design and connects its two buttons, then offers derived
 * windows the steps of a click: read a number, show a result, withdraw it. Command1 reaches the
 * derived calculation through the policy's guard, so its failures are handled there.
 */
#include "rivokal/window/calculator_window.h"

#include "rivokal/window/check_number.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/copyable_text.h"
#include "runtime/ui/text_limit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rivokal {

void limitBoxes(QWidget& window, const runtime::ClickPolicy& policy)
{
    const runtime::StandardWords words = standardWords();
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // The words are captured by value because the local is gone when the text is refused; the
        // window and the policy are held by reference and must outlive the box's use.
        runtime::limitText(*box, [&window, &policy, words] {
            policy.dialogs().message(words.tooLong, words.refusalStyle, window.windowTitle());
        });
    }
}

CalculatorWindow::CalculatorWindow(runtime::WindowDesign design,
                                   const QString& resultLabel,
                                   const runtime::ClickPolicy& policy)
    : m_policy(policy), m_form(*this, std::move(design)), m_result(m_form.control<QLabel>(resultLabel))
{
    const runtime::StandardWords words = standardWords();
    runtime::makeCopyable(m_result, words.copy, words.copyNumber);
    // The boxes are looked up among the window's children, so this has to follow the building of
    // the form.
    limitBoxes(*this, policy);
    connect(&m_form.control<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { Command1_Click(); }); });
    connect(&m_form.control<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { runtime::unload(*this); });
}

bool CalculatorWindow::checkNumberIn(double& n, QLineEdit& box, bool decimalNumber) const
{
    if (CheckNumber(n, box.text(), decimalNumber, m_policy.dialogs())) {
        return true;
    }
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    return false;
}

void CalculatorWindow::showResult(const QString& sentence)
{
    showResult(sentence, sentence);
}

void CalculatorWindow::showResult(const QString& sentence, const QString& heard)
{
    // Text and accessible name are set before the focus moves, so a screen reader speaks the new
    // result.
    m_result.setText(sentence);
    m_result.setAccessibleName(runtime::spokenNumbers(heard));
    m_result.setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::withdrawResult(const QString& note)
{
    m_result.setText(note);
    m_result.setAccessibleName({});
}

} // namespace rivokal
