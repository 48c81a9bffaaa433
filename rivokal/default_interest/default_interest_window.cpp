/*
 * Computes the interest on a capital owed over a span of days, split into pieces by the rate in
 * force, and shows it as a report. The rates come from the rows of the rate table or from one rate
 * the user types; both become the same list of dates and rates, so the calculation does not depend
 * on the choice. A change to an input clears the report. The rate table's window works on the same
 * m_rates as this one, so closing it clears the report and renews the footnote.
 */
#include "rivokal/default_interest/default_interest_window.h"

#include "rivokal/default_interest/default_interest_design.h"
#include "rivokal/default_interest/rate_table_window.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/count_text.h"
#include "rivokal/window/failure_texts.h"
#include "rivokal/window/term_text.h"
#include "runtime/finance/default_interest.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/date_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace rivokal {
namespace {

// Ids of the options in Frame1, as numbered in the design. Id 1, the contractual rate, needs no
// name: it is what remains when the other two are ruled out.
constexpr int defaultRate = 0;
constexpr int otherRate = 2;

struct YearChoice {
    finance::InterestYear year;
    const char* said; // as the result says it
};

// Indexed by the id of the option checked in Frame2, so the order must stay that of Option2(0) to
// Option2(2).
constexpr std::array years = {
    YearChoice{finance::InterestYear::Calendar, "ημερολογιακό έτος"},
    YearChoice{finance::InterestYear::Days365, "έτος 365 ημερών"},
    YearChoice{finance::InterestYear::Days360, "έτος 360 ημερών"},
};

} // namespace

DefaultInterestWindow::DefaultInterestWindow(RateFiles files, const runtime::ClickPolicy& policy)
    : ReportWindow(defaultInterestDesign(),
                   QStringLiteral("Label5"),
                   {QStringLiteral("Command4"), QStringLiteral("Command5"), QStringLiteral("Table1")},
                   policy),
      m_capital(m_form.control<QLineEdit>("Text1")), m_from(m_form.control<runtime::DateBox>("Text2")),
      m_to(m_form.control<runtime::DateBox>("Text3")), m_otherRate(m_form.control<QLineEdit>("Text4")),
      m_kind(m_form.options("Frame1")), m_year(m_form.options("Frame2")),
      m_lastDay(m_form.control<QCheckBox>("Check1")), m_footnote(m_form.control<QLabel>("Label6")),
      m_rates(std::move(files))
{
    // The defaults are set before the signals are connected, so they do not run clearReport on a
    // window still being built. For the same reason the box of the other rate is disabled by hand.
    m_kind.button(defaultRate)->setChecked(true);
    m_year.button(0)->setChecked(true);
    m_lastDay.setChecked(true);
    m_otherRate.setEnabled(false);
    // idToggled comes twice for one change, for the option going off and for the one coming on.
    // Asking the group for its checked id, and not the signal, leaves the box in the right state
    // whichever comes last.
    connect(&m_kind, &QButtonGroup::idToggled, this,
            [this] { m_otherRate.setEnabled(m_kind.checkedId() == otherRate); });
    for (QButtonGroup* group : {&m_kind, &m_year}) {
        connect(group, &QButtonGroup::idToggled, this, &DefaultInterestWindow::clearReport);
    }
    connect(&m_lastDay, &QCheckBox::toggled, this, &DefaultInterestWindow::clearReport);
    for (QLineEdit* box :
         {&m_capital, static_cast<QLineEdit*>(&m_from), static_cast<QLineEdit*>(&m_to), &m_otherRate}) {
        connect(box, &QLineEdit::textChanged, this, &DefaultInterestWindow::clearReport);
    }
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openRateTable(); }); });
    showFootnote();
    // Lines that could not be read do not stop the window: the rows that were read stay in use,
    // and the message says so only when there are some. With no rows a typed rate still works.
    if (!m_rates.problems().isEmpty()) {
        QString said =
            QStringLiteral("Ο πίνακας επιτοκίων διαβάστηκε χωρίς:\n") + m_rates.problems().join(u'\n');
        if (!m_rates.rows().empty()) {
            said += QStringLiteral("\nΟι υπόλοιπες γραμμές του πίνακα ισχύουν.");
        }
        policy.dialogs().message(said, runtime::MessageStyle::Critical, QStringLiteral("Πίνακας επιτοκίων"));
    }
}

void DefaultInterestWindow::Command1_Click()
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    double capital = 0;
    std::optional<finance::Date> from;
    std::optional<finance::Date> to;
    if (!checkRange(capital, m_capital, amountRange, dialogs) ||
        !checkSpan(from, to, m_from, m_to, dialogs)) {
        return;
    }
    const bool lastDay = m_lastDay.isChecked();
    // Without the last day, two equal dates leave no day to charge, so they are refused at the
    // second box. With the last day counted they go on to the calculation.
    if (!lastDay && *from == *to) {
        refuseDate(m_to,
                   QStringLiteral("πρέπει να είναι μετά από την «%1», όταν δεν μετρά η τελευταία ημέρα")
                       .arg(m_from.accessibleName()),
                   dialogs);
        return;
    }
    std::vector<finance::RateInForce> rates;
    QString rateSaid;
    // The typed rate is checked only when its option is chosen, so a text left in the disabled box
    // cannot stop the other kinds.
    if (m_kind.checkedId() == otherRate) {
        double rate = 0;
        if (!checkRange(rate, m_otherRate, percentRange, dialogs)) {
            return;
        }
        // In force from the first day of the span, so this one rate covers all of it.
        rates = {{*from, rate}};
        rateSaid = QStringLiteral("με επιτόκιο %1 %").arg(runtime::numberText(rate));
    } else {
        const std::span<const finance::DefaultRateRow> rows = m_rates.rows();
        // Must come before rows.front(), which is undefined on an empty span.
        if (rows.empty()) {
            showRefusal(QStringLiteral("Ο πίνακας επιτοκίων δεν διαβάστηκε: διαλέξτε «Άλλο»."), dialogs);
            return;
        }
        // The first row is taken as the start of the table. A span that begins earlier would have
        // days without a rate, so it is refused and not charged in part.
        if (*from < rows.front().from) {
            refuseDate(m_from,
                       QStringLiteral("πρέπει να είναι από %1 (αρχή του πίνακα επιτοκίων)")
                           .arg(runtime::dateText(rows.front().from)),
                       dialogs);
            return;
        }
        const bool onDefault = m_kind.checkedId() == defaultRate;
        rates = finance::ratesOf(rows, onDefault ? finance::StatutoryRate::Default
                                                 : finance::StatutoryRate::Contractual);
        rateSaid =
            onDefault ? QStringLiteral("με τόκο υπερημερίας") : QStringLiteral("με δικαιοπρακτικό τόκο");
    }
    // at() throws if no option is checked, since the id −1 turns into a huge index. The option set
    // in the constructor keeps that from happening.
    const YearChoice& year = years.at(static_cast<std::size_t>(m_year.checkedId()));
    const finance::DefaultInterest interest =
        finance::defaultInterest(capital, *from, *to, lastDay, year.year, rates);

    ResultTable pieces{{QStringLiteral("Ημέρες"), QStringLiteral("Επιτόκιο (%)"), QStringLiteral("Τόκος")},
                       {}};
    for (const finance::InterestPiece& piece : interest.pieces) {
        pieces.lines.push_back(
            {runtime::dateText(piece.first) + QStringLiteral(" – ") + runtime::dateText(piece.last),
             {runtime::numberText(static_cast<double>(piece.days)), runtime::fixed(piece.ratePercent),
              runtime::centsText(piece.interest)}});
    }
    // The rate is left blank because the pieces may have different ones. The days and the interest
    // are the calculation's own totals, not a sum of the texts above.
    pieces.lines.push_back({QStringLiteral("Σύνολο"),
                            {runtime::numberText(static_cast<double>(interest.days)), QString(),
                             runtime::centsText(interest.interest)}});
    // The capital, the rate and the span as they were read, so that a misread box shows, then the totals.
    const QString span = QStringLiteral("από %1 έως %2%3")
                             .arg(runtime::dateText(*from), runtime::dateText(*to),
                                  lastDay ? QString() : QStringLiteral(" χωρίς την τελευταία ημέρα"));
    // The capital is worked back as amount less interest, so the three amounts in the sentence
    // come from one result and add up.
    const QString sentence =
        QStringLiteral("Κεφάλαιο %1 %2 %3, %4 σε %5 (%6): τόκος %7, κεφάλαιο με τόκο %8.")
            .arg(runtime::centsText(interest.amount - interest.interest), rateSaid, span,
                 daysText(interest.days),
                 countText(static_cast<long long>(interest.pieces.size()), "διάστημα", "διαστήματα"),
                 QString::fromUtf8(year.said), runtime::centsText(interest.interest),
                 runtime::centsText(interest.amount));
    // pieces is moved into the report, so it must not be used after this.
    showReport({windowTitle(), {readInputs(), std::move(pieces)}, {sentence}, m_footnote.text()});
}

// Lists the inputs as the user typed them, trimmed but not reformatted, so the report shows what
// was entered beside what was computed from it.
ResultTable DefaultInterestWindow::readInputs() const
{
    ResultTable inputs{{QStringLiteral("Στοιχεία")}, {}};
    for (const QLineEdit* box : std::initializer_list<const QLineEdit*>{&m_capital, &m_from, &m_to}) {
        inputs.lines.push_back({box->accessibleName(), {box->text().trimmed()}});
    }
    for (const char* frame : {"Frame1", "Frame2"}) {
        const QButtonGroup& group = m_form.options(QString::fromUtf8(frame));
        // The & only marks the shortcut letter: «Ά&λλο» is reported as «Άλλο». checkedButton() is
        // not null, because the constructor checks an option in both groups.
        QString chosen = group.checkedButton()->text().remove(u'&');
        // Comparing addresses works because m_kind refers to the very group the form returns for
        // Frame1. The typed rate is added only when it was used.
        if (&group == &m_kind && m_kind.checkedId() == otherRate) {
            chosen += QStringLiteral(", ") + m_otherRate.accessibleName() + QStringLiteral(" ") +
                      m_otherRate.text().trimmed();
        }
        inputs.lines.push_back({m_form.control<QGroupBox>(QString::fromUtf8(frame)).title(), {chosen}});
    }
    inputs.lines.push_back({m_lastDay.text().remove(u'&'), {m_lastDay.isChecked() ? "Ναι" : "Όχι"}});
    return inputs;
}

void DefaultInterestWindow::openRateTable()
{
    RateTableWindow table(m_rates, m_policy, this);
    m_policy.dialogs().showModally(table);
    // The rows may have changed while the table was open, and a report on show could rest on old
    // rates. It is cleared without asking whether anything did change.
    clearReport();
    showFootnote();
}

// Runs at construction and after the rate table closes. The empty case returns first because
// rows.back() needs a row; the last row supplies both the source and the date shown.
void DefaultInterestWindow::showFootnote()
{
    const std::span<const finance::DefaultRateRow> rows = m_rates.rows();
    if (rows.empty()) {
        m_footnote.setText(QStringLiteral("Ο πίνακας επιτοκίων δεν έχει γραμμές."));
        return;
    }
    m_footnote.setText(
        QStringLiteral(
            "Επιτόκια: %1, τελευταία γραμμή %2· μετά από αλλαγή του επιτοκίου της ΕΚΤ προσθέστε γραμμή.")
            .arg(QString::fromStdString(rows.back().source), runtime::dateText(rows.back().from)));
}

} // namespace rivokal
