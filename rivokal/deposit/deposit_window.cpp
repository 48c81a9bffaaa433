/*
 * Turns the boxes of the deposit window into a finance::Deposit, has the finance functions work
 * out its interest and writes the result as lines of text. The constructor sets the starting
 * choices and then connects the signals, so that a later change of term goes through showTerm and
 * a later change of input withdraws the result. A calculation checks capital, rate and tax first,
 * then either the months or the two dates, and stops at the first refusal without showing a
 * result.
 */
#include "rivokal/deposit/deposit_window.h"

#include "rivokal/deposit/deposit_design.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/day_bases.h"
#include "rivokal/window/term_text.h"
#include "runtime/finance/deposit.h"
#include "runtime/limits.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/date_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QStringList>

namespace rivokal {
namespace {

// An id within the term group, matching the number in the control's name: Option1(0) is the term
// in months, and another id means dates. The constant below works the same way for Option3(1).
constexpr int inMonths = 0;
constexpr int monthly = 1;

} // namespace

DepositWindow::DepositWindow(const runtime::ClickPolicy& policy)
    : CalculatorWindow(depositDesign(), QStringLiteral("Label7"), policy),
      m_capital(m_form.control<QLineEdit>("Text1")), m_rate(m_form.control<QLineEdit>("Text2")),
      m_tax(m_form.control<QLineEdit>("Text3")), m_months(m_form.control<QLineEdit>("Text4")),
      m_from(m_form.control<runtime::DateBox>("Text5")), m_to(m_form.control<runtime::DateBox>("Text6")),
      m_term(m_form.options("Span")), m_basis(m_form.options("Basis")), m_crediting(m_form.options("Frame2"))
{
    // These choices are made before the signals are connected, so showTerm has to be called by
    // hand below to enable the right boxes.
    m_term.button(inMonths)->setChecked(true);
    m_basis.button(0)->setChecked(true);
    m_crediting.button(0)->setChecked(true);
    showTerm();
    // A switch toggles two buttons, the one released and the one set, so this runs twice; showTerm
    // reads the checked id afresh, which makes the repeat harmless.
    connect(&m_term, &QButtonGroup::idToggled, this, [this] { showTerm(); });
    for (QButtonGroup* group : {&m_term, &m_basis, &m_crediting}) {
        connect(group, &QButtonGroup::idToggled, this, [this] { withdrawResult(); });
    }
    for (QLineEdit* box : {&m_capital, &m_rate, &m_tax, &m_months, static_cast<QLineEdit*>(&m_from),
                           static_cast<QLineEdit*>(&m_to)}) {
        connect(box, &QLineEdit::textChanged, this, [this] { withdrawResult(); });
    }
}

void DepositWindow::showTerm()
{
    const bool months = m_term.checkedId() == inMonths;
    m_months.setEnabled(months);
    m_from.setEnabled(!months);
    m_to.setEnabled(!months);
    for (QAbstractButton* basis : m_basis.buttons()) {
        basis->setEnabled(!months);
    }
    // Choosing dates moves the crediting back to maturity before the monthly option is disabled;
    // otherwise a greyed option would stay chosen and Command1_Click would still read it. Going
    // back to months enables the monthly option but does not choose it again.
    if (!months) {
        m_crediting.button(0)->setChecked(true);
    }
    m_crediting.button(monthly)->setEnabled(months);
}

void DepositWindow::Command1_Click()
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    finance::Deposit deposit{};
    // The checks are joined by ||, so the first refusal ends them and the user meets one message
    // at a time.
    if (!checkRange(deposit.capital, m_capital, amountRange, dialogs) ||
        !checkRange(deposit.ratePercent, m_rate, percentRange, dialogs) ||
        !checkRange(deposit.taxPercent, m_tax, percentRange, dialogs)) {
        return;
    }
    finance::DepositInterest interest{};
    QString term;
    const bool atMaturity = m_crediting.checkedId() != monthly;
    if (m_term.checkedId() == inMonths) {
        double months = 0;
        if (!checkRange(months, m_months, {1, runtime::monthsOfDates, true}, dialogs)) {
            return;
        }
        interest = finance::depositOverMonths(deposit, months,
                                              atMaturity ? finance::Crediting::AtMaturity
                                                         : finance::Crediting::MonthlyCompounded);
        term = monthsText(months);
    } else {
        std::optional<finance::Date> from;
        std::optional<finance::Date> to;
        if (!checkSpan(from, to, m_from, m_to, dialogs)) {
            return;
        }
        // The option's id is used as the index into dayBases, which holds because the design takes
        // the captions from the same places.
        const finance::DayBasis basis = dayBases.at(static_cast<std::size_t>(m_basis.checkedId())).basis;
        interest = finance::depositBetween(deposit, *from, *to, basis);
        // Days are counted on the chosen basis, so the text agrees with the interest: 01/03/2025
        // to 01/06/2025 reads 92 days on the first two bases and 90 on the third.
        term = daysText(finance::daysOn(basis, *from, *to));
    }
    // The deposit as it was read, so that a misread box shows, then what it earns.
    QStringList lines{QStringLiteral("Κεφάλαιο %1 με επιτόκιο %2 % για %3, φόρος %4 %")
                          .arg(runtime::fixed(deposit.capital), runtime::numberText(deposit.ratePercent),
                               term, runtime::numberText(deposit.taxPercent))};
    lines << QStringLiteral("Μικτός τόκος: ") + runtime::centsText(interest.gross)
          << QStringLiteral("Φόρος: ") + runtime::centsText(interest.tax)
          << QStringLiteral("Καθαρός τόκος: ") + runtime::centsText(interest.net)
          << QStringLiteral("Τελικό ποσό: ") + runtime::centsText(interest.amount);
    // A 2 % rate taxed at 15 % gives 1,70 %. With monthly crediting the interest compounds, and
    // the line is left out.
    if (atMaturity) {
        lines << QStringLiteral("Καθαρό επιτόκιο: %1 %")
                     .arg(runtime::fixed(finance::netRatePercent(deposit.ratePercent, deposit.taxPercent)));
    }
    showResult(lines.join(u'\n'));
}

} // namespace rivokal
