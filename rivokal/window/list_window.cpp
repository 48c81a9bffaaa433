/*
 * Asks for a series of values one at a time, lists them with their ordinals and clears the window
 * for a new series. Derived windows pass the vector from GetValues to AddToList; nothing reaches
 * the list while values are still being asked, so a cancelled series leaves it as it was.
 */
#include "rivokal/window/list_window.h"

#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/list_box.h"

#include <QLabel>
#include <QLineEdit>

namespace rivokal {
namespace {

// An ordinal is no amount: the thousandth is «1000.», never grouped.
QString ordinal(std::int64_t at)
{
    return QString::number(at);
}

} // namespace

ListWindow::ListWindow(runtime::WindowDesign design,
                       ValueQuestion question,
                       const runtime::ClickPolicy& policy)
    : CalculatorWindow(std::move(design), QStringLiteral("Label2"), policy), m_question(std::move(question)),
      m_list(m_form.control<runtime::ListBox>("List1"))
{
    // Collects the text boxes named in the design, which InitialiseCommands later empties.
    for (const runtime::ControlDesign& control : m_form.design().controls) {
        if (control.kind == runtime::ControlKind::TextBox) {
            m_boxes.push_back(&m_form.control<QLineEdit>(control.name));
        }
    }
}

std::vector<double> ListWindow::GetValues(std::int64_t count) const
{
    std::vector<double> a;
    // The ordinal advances only with an accepted value, so a refused third answer asks for the
    // third again. A count of 0 or less asks nothing and returns an empty vector.
    for (std::int64_t at = 1; at <= count;) {
        const double value = m_policy.askDouble(m_question.prefix + ordinal(at) + m_question.suffix,
                                                QStringLiteral("Εισαγωγή Στοιχείου"));
        if (m_question.negative && value < 0) {
            m_policy.dialogs().message(m_question.negative->prompt, runtime::MessageStyle::Plain,
                                       m_question.negative->title);
            continue;
        }
        a.push_back(value);
        ++at;
    }
    return a;
}

void ListWindow::AddToList(const std::vector<double>& a)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t at = 0; at < a.size(); ++at) {
        // The index starts at 0 and the ordinal at 1, matching the numbers used in the questions.
        lines << ordinal(static_cast<std::int64_t>(at + 1)) + QStringLiteral(".\t") +
                     runtime::numberText(a[at]);
    }
    m_list.setLines(lines);
}

void ListWindow::InitialiseCommands()
{
    for (QLineEdit* box : m_boxes) {
        box->clear();
    }
    m_list.clear();
    withdrawResult();
}

} // namespace rivokal
