/*
 * Runs the schedule window: reads the boxes into terms, has the schedule computed and shows it as
 * a summary, a table and a chart. A calculation goes from readTerms() through scheduleReport() to
 * display(), which keeps the report in m_report; the chart, the switch of view and the saving and
 * printing then work from that report, not from the boxes. A change in the boxes recomputes
 * nothing, it only withdraws the result. The ids of the option buttons must mean the same where
 * they are set and where they are read.
 */
#include "rivokal/schedule/schedule_window.h"

#include "rivokal/schedule/schedule_chart.h"
#include "rivokal/schedule/schedule_design.h"
#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_inputs.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/count_text.h"
#include "rivokal/window/failure_texts.h"
#include "rivokal/window/saving.h"
#include "runtime/limits.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/date_box.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/table.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>

namespace rivokal {
namespace {

// The instalments a year the loan's box offers, in its order.
constexpr std::array instalmentsAYear = {12, 4, 2, 1};

// Describes the loan from the report's own terms, so the line stays true to the last calculation
// while the boxes are being edited. Twelve instalments a year go unsaid; other counts are spelled
// out.
QString loanLine(const ScheduleReport& report)
{
    const ScheduleTerms& terms = report.terms;
    const QString unit = terms.rateUnit == RateUnit::PerPeriod ? "ανά περίοδο" : "ετήσιο ονομαστικό";
    const QString yearly = terms.instalmentsAYear == 12
                               ? QString()
                               : ", " + countText(terms.instalmentsAYear, "δόση", "δόσεις") + " ανά έτος";
    return QString("Ποσό δανείου %1, επιτόκιο %2 % %3%4, %5: δόση %6")
        .arg(runtime::fixed(terms.amount), runtime::numberText(terms.percent), unit, yearly,
             countText(terms.periods, "περίοδος", "περίοδοι"),
             runtime::centsText(report.schedule.instalment));
}

} // namespace

// The members are references to controls looked up by name in the form, so the names here must
// match those in the design. The base class comes first and provides m_form.
ScheduleWindow::ScheduleWindow(const runtime::ClickPolicy& policy)
    : CalculatorWindow(scheduleDesign(), QStringLiteral("Label6"), policy),
      m_amount(m_form.control<QLineEdit>("Text5")), m_percent(m_form.control<QLineEdit>("Text6")),
      m_instalmentsAYear(m_form.control<QComboBox>("Text7")), m_periods(m_form.control<QLineEdit>("Text8")),
      m_disbursement(m_form.control<runtime::DateBox>("Text11")), m_grace(m_form.control<QLineEdit>("Text9")),
      m_balloon(m_form.control<QLineEdit>("Text10")), m_extra(m_form.control<QLineEdit>("Text1")),
      m_extraFrom(m_form.control<QLineEdit>("Text2")), m_oneOff(m_form.control<QLineEdit>("Text3")),
      m_oneOffPeriod(m_form.control<QLineEdit>("Text4")),
      m_rateChanges({QStringLiteral("Από τη δόση"), QStringLiteral("Νέο επιτόκιο")}),
      m_rateChangesTable(m_form.control<runtime::Table>("Table3")), m_effect(m_form.options("Frame1")),
      m_unit(m_form.options("Unit")), m_repayment(m_form.options("Type")), m_view(m_form.options("View")),
      m_loan(m_form.control<QLabel>("Label1")), m_chart(m_form.control<runtime::Picture>("Picture1")),
      m_save(m_form.control<QPushButton>("Command3")), m_print(m_form.control<QPushButton>("Command4"))
{
    // The boxes whose caption continues the one before it are named by what they are, in their refusals
    // as for a screen reader.
    m_extraFrom.setAccessibleName(QStringLiteral("Από την περίοδο (έκτακτο ποσό)"));
    m_oneOffPeriod.setAccessibleName(QStringLiteral("Στην περίοδο (εφάπαξ προπληρωμή)"));
    m_rateChanges.editIn(m_rateChangesTable);
    // What the window shows belongs to the boxes as they were at the last calculation.
    const auto changed = [this] {
        withdrawResult(QStringLiteral("Τα στοιχεία άλλαξαν: πατήστε Υπολογισμός"));
    };
    // Reaches the line edits that exist at this moment; one created later would have to be
    // connected by itself.
    for (const QLineEdit* box : findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, changed);
    }
    connect(&m_rateChanges, &QAbstractItemModel::dataChanged, this, changed);
    // The instalments a year are one of four: a list to pick from, not a box to type in.
    m_instalmentsAYear.setEditable(false);
    // The list is filled before the signal is connected: the first item added to an empty box
    // becomes the current one, which would otherwise count as a change.
    for (const int count : instalmentsAYear) {
        m_instalmentsAYear.addItem(QString::number(count));
    }
    connect(&m_instalmentsAYear, &QComboBox::currentIndexChanged, this, changed);
    for (QButtonGroup* group : {&m_effect, &m_unit, &m_repayment}) {
        // Checked before connecting, so that setting the default does not count as a change.
        group->button(0)->setChecked(true);
        // A switch toggles two buttons, one off and one on; acting only on the one set runs the
        // handler once. The handler is captured by copy because the local one ends with the
        // constructor.
        connect(group, &QButtonGroup::idToggled, this, [changed](int, bool set) {
            if (set) {
                changed();
            }
        });
    }
    // The view is kept out of the loop above, as it changes how the report is shown and not what
    // was calculated. Before the first calculation there is no report and the choice just waits
    // for one.
    m_view.button(0)->setChecked(true);
    connect(&m_view, &QButtonGroup::idToggled, this, [this](int, bool set) {
        if (set && m_report) {
            showView();
        }
    });
    auto& table = m_form.control<runtime::Table>("Table1");
    table.setModel(&m_model);
    table.offerCopy(standardWords().copy);
    m_form.control<runtime::Table>("Table2").setModel(&m_summary);
    m_chart.setPainting([this](QPainter& painter, const QRect& area) {
        if (m_report) {
            drawScheduleChart(painter, area, *m_report);
        }
    });

    // The report is read when the function is called, so it carries the view chosen by then. It is
    // dereferenced without a test, which is why both buttons start disabled until display() has
    // set it.
    offerSaveAndPrint(m_save, m_print, m_policy, [this] { return schedulePrintable(*m_report); });
    m_save.setEnabled(false);
    m_print.setEnabled(false);
}

// Delegates first, so the boxes are wired before they are filled. Filling them fires the change
// handlers, so display() has to come last to put the result in place.
ScheduleWindow::ScheduleWindow(const ScheduleTerms& loan, const runtime::ClickPolicy& policy)
    : ScheduleWindow(policy)
{
    // Kept so that readTerms() can tell whether the boxes still describe the offer's loan.
    m_offer = loan.offer;
    m_amount.setText(runtime::numberText(loan.amount));
    m_percent.setText(runtime::numberText(loan.percent));
    m_unit.button(loan.rateUnit == RateUnit::YearlyNominal ? 0 : 1)->setChecked(true);
    // The place in the array is the index in the box, since the items were added in the same
    // order: 12 gives 0 and 2 gives 2.
    const auto* picked = std::find(instalmentsAYear.begin(), instalmentsAYear.end(), loan.instalmentsAYear);
    m_instalmentsAYear.setCurrentIndex(static_cast<int>(picked - instalmentsAYear.begin()));
    m_periods.setText(runtime::numberText(loan.periods));
    m_repayment.button(loan.repayment == finance::Repayment::EqualInstalments ? 0 : 1)->setChecked(true);
    m_grace.setText(runtime::numberText(loan.grace));
    m_balloon.setText(runtime::numberText(loan.balloon));
    if (loan.disbursement) {
        m_disbursement.setText(runtime::dateText(*loan.disbursement));
    }
    std::vector<QStringList> changes;
    // Period first, then percent: the order of the columns that readRateChanges() reads back.
    for (const RateChangeTerm& change : loan.rateChanges) {
        changes.push_back({runtime::numberText(change.period), runtime::numberText(change.percent)});
    }
    m_rateChanges.setRows(changes);
    display(scheduleReport(loan));
}

// Changes nothing in the window's report: the terms are built in a local value and handed over
// once all the checks have passed.
std::optional<ScheduleTerms> ScheduleWindow::readTerms() const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    ScheduleTerms terms{0, 0, 0};
    terms.rateUnit = m_unit.checkedId() == 0 ? RateUnit::YearlyNominal : RateUnit::PerPeriod;
    terms.instalmentsAYear = instalmentsAYear.at(static_cast<std::size_t>(m_instalmentsAYear.currentIndex()));
    terms.repayment = m_repayment.checkedId() == 0 ? finance::Repayment::EqualInstalments
                                                   : finance::Repayment::EqualPrincipal;
    // The chain stops at the first refusal, so the user gets one message at a time. Amount and
    // term must be read here, as they bound the later checks.
    if (!checkRange(terms.amount, m_amount, {0.01, amountRange.most, false}, dialogs) ||
        !checkRange(terms.percent, m_percent, percentRange, dialogs) ||
        !checkRange(terms.periods, m_periods, {1, runtime::longestTerm, true}, dialogs) ||
        !checkDate(terms.disbursement, m_disbursement, DateNeed::Optional, dialogs)) {
        return std::nullopt;
    }
    if (terms.disbursement) {
        // Every due date lies in the span of the calendar: the term is shortened to fit, or else the
        // loan disbursed earlier.
        const int most = finance::mostPeriodsFrom(*terms.disbursement, terms.instalmentsAYear);
        const QString lastDue =
            QStringLiteral("ώστε η τελευταία δόση να πέφτει έως ") + runtime::dateText(runtime::lastDate);
        if (most == 0) {
            refuseBox(m_disbursement, QStringLiteral("νωρίτερα, ") + lastDue, dialogs);
            return std::nullopt;
        }
        // The term is checked again under a tighter limit: if the calendar has room for 120
        // instalments, a term of 180 passes the first check and is refused here.
        if (!checkRange(terms.periods, m_periods, {1, static_cast<double>(most), true}, dialogs, lastDue)) {
            return std::nullopt;
        }
    }
    // The way of repayment is set before the check, so checkPlan() sees it together with the grace
    // and the balloon it reads.
    finance::RepaymentPlan plan{.repayment = terms.repayment};
    if (!checkPlan(plan, m_grace, m_balloon, terms.amount, terms.periods, dialogs)) {
        return std::nullopt;
    }
    terms.grace = plan.grace;
    terms.balloon = plan.balloon;
    if (!readPrepayments(terms) || !readRateChanges(terms)) {
        return std::nullopt;
    }
    // The offer's fees come with its loan while the loan is the offer's: its amount, rate and term (the
    // rate as its box shows it, to 15 digits).
    if (m_offer && terms.amount == m_offer->amount && terms.periods == m_offer->months &&
        terms.rateUnit == RateUnit::YearlyNominal && terms.instalmentsAYear == 12 &&
        std::abs(terms.percent - finance::chargedRate(*m_offer) * 100) <= 1e-12 * terms.percent) {
        // The tolerance is relative: at 10.5 % it allows a difference of about 1e-11, enough for
        // the rounding of the text in the box but not for an edited rate. Prepayments, grace,
        // balloon and rate changes are not compared, so changing them keeps the offer.
        terms.offer = m_offer;
    }
    // Comes after everything else is read, because the last period depends on the whole of the
    // terms. Without a one-off amount its period does not matter further.
    if (terms.oneOff != 0) {
        const int last = lastPeriodWithExtras(terms);
        // Handled apart because the range below would be empty, from 1 to 0. The amount is refused
        // rather than the period, as no period would do.
        if (last == 1) {
            refuseBox(m_oneOff, QStringLiteral("0, αφού η πρώτη δόση εξοφλεί το δάνειο"), dialogs);
            return std::nullopt;
        }
        // Narrows the check in readPrepayments(), which allowed the full term: with a last period
        // of 200, the one-off may fall in periods 1 to 199.
        if (!checkRange(terms.oneOffPeriod, m_oneOffPeriod, {1, static_cast<double>(last - 1), true}, dialogs,
                        QStringLiteral("πριν από την τελευταία δόση"))) {
            return std::nullopt;
        }
    }
    return terms;
}

// Needs the amount and the periods already in the terms, as they are the upper limits here. The
// period boxes are checked even when the amount beside them is 0.
bool ScheduleWindow::readPrepayments(ScheduleTerms& terms) const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    const BoxRange money{0, terms.amount, false};
    const BoxRange period{1, terms.periods, true};
    terms.oneOffEffect = m_effect.checkedId() == 0 ? finance::PrepaymentEffect::ShortenTerm
                                                   : finance::PrepaymentEffect::LowerInstalment;
    return checkRange(terms.extra, m_extra, money, dialogs) &&
           checkRange(terms.extraFrom, m_extraFrom, period, dialogs) &&
           checkRange(terms.oneOff, m_oneOff, money, dialogs) &&
           checkRange(terms.oneOffPeriod, m_oneOffPeriod, period, dialogs);
}

// A row of the rate changes left empty is no change; the changes are taken in the order of their periods.
bool ScheduleWindow::readRateChanges(ScheduleTerms& terms) const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    std::vector<int> rows; // the row of each change taken
    for (const int row : m_rateChanges.filledRows()) {
        const QModelIndex period = m_rateChanges.index(row, 0);
        RateChangeTerm change{0, 0};
        // A change starts at period 2 at the earliest, since the first period runs at the loan's
        // own rate.
        if (!checkCell(change.period, m_rateChangesTable, period, {2, terms.periods, true}, dialogs) ||
            !checkCell(change.percent, m_rateChangesTable, m_rateChanges.index(row, 1), percentRange,
                       dialogs)) {
            return false;
        }
        // Two changes at the same period would leave the rate undecided, so the second is refused.
        // The entries of rows and of terms.rateChanges run in parallel, which requires the terms
        // to come in without changes.
        for (std::size_t taken = 0; taken < rows.size(); ++taken) {
            if (terms.rateChanges[taken].period == change.period) {
                // Rows are named from 1 in the message: the one at index 0 is called 1.
                refuseCell(m_rateChangesTable, period,
                           QStringLiteral("άλλη από τη δόση της γραμμής %1").arg(rows[taken] + 1), dialogs);
                return false;
            }
        }
        terms.rateChanges.push_back(change);
        rows.push_back(row);
    }
    // Sorted only after the loop, as sorting earlier would break the match with the row numbers.
    // Changes typed for periods 60 and 24 come out as 24 and 60.
    std::ranges::sort(terms.rateChanges, {}, &RateChangeTerm::period);
    return true;
}

// A refused box ends here with its message already shown. The report is computed before display()
// is entered, so a failure thrown by the calculation leaves the earlier report standing.
void ScheduleWindow::Command1_Click()
{
    if (const std::optional<ScheduleTerms> terms = readTerms()) {
        const Summary shown = display(scheduleReport(*terms));
        showResult(shown.outcome, heardSummary(shown));
    }
}

// Stores the report first, since the steps after it read m_report. Both the opening with a loan
// and the button come through here, so this is the one place that enables saving and printing.
Summary ScheduleWindow::display(ScheduleReport report)
{
    m_report = std::move(report);
    setWindowTitle(scheduleTitle(m_report->terms));
    m_loan.setText(loanLine(*m_report));
    const Summary shown = summary(*m_report);
    m_result.setText(shown.outcome);
    m_summary.setTable({shown.columns, shown.lines});
    showView();
    m_save.setEnabled(true);
    m_print.setEnabled(true);
    return shown;
}

// Needs a report: display() has just set one, and the handler of the view buttons tests for it.
void ScheduleWindow::showView()
{
    // The buttons decide, not the view the report came with, so a new calculation keeps the user's
    // choice, and the chart and the output follow it.
    m_report->view = m_view.checkedId() == 0 ? ScheduleView::PerInstalment : ScheduleView::PerYear;
    m_model.setReport(*m_report);
    // The chart is painted, so a screen reader gets its content from this text, which must be
    // renewed along with the picture.
    m_chart.setAccessibleDescription(runtime::spokenNumbers(scheduleChartText(*m_report)));
    m_chart.update();
}

} // namespace rivokal
