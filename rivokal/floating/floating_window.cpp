/*
 * Reads a floating-rate loan from the boxes and the path table, refuses what cannot be calculated,
 * and either reports on the loan or opens its full schedule. Both buttons go through checkedLoan,
 * which checks the boxes, then the path, then the rates that follow from them, and gives a loan
 * with its rates as fractions or nothing. The typed values are in percent until then. Changes to
 * the boxes, the floor or the path clear the report, so it does not outlive the inputs it was made
 * from.
 */
#include "rivokal/floating/floating_window.h"

#include "rivokal/floating/floating_design.h"
#include "rivokal/floating/floating_report.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/count_text.h"
#include "rivokal/window/loan_terms.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace rivokal {
namespace {

// The months between resets the box offers, in its order.
constexpr std::array resetMonths = {1, 3, 6, 12};
// A place in resetMonths, not a number of months: index 1 is the entry of 3.
constexpr int everyThreeMonths = 1;

// These limits are in percent, as typed, and apply before the division by 100. The base and the
// shift may be negative, the margin may not. The last field tells whether a whole number is
// required.
constexpr BoxRange baseRange{-5, 30, false};
constexpr BoxRange marginRange{0, 30, false};
constexpr BoxRange shiftRange{-10, 10, false};

// The levy of housing loans, which most floating rates are.
constexpr double housingLevy = 0.12;

} // namespace

// m_levy is bound to the line edit inside the levy's combo box. QComboBox has one only while it is
// editable, so that box has to arrive editable from the form and stay so.
FloatingWindow::FloatingWindow(const runtime::ClickPolicy& policy)
    : ReportWindow(floatingDesign(),
                   QStringLiteral("Label10"),
                   {QStringLiteral("Command4"), QStringLiteral("Command5"), QStringLiteral("Table1")},
                   policy),
      m_amount(m_form.control<QLineEdit>("Text1")), m_months(m_form.control<QLineEdit>("Text2")),
      m_baseToday(m_form.control<QLineEdit>("Text3")), m_margin(m_form.control<QLineEdit>("Text4")),
      m_levy(*m_form.control<QComboBox>("Text5").lineEdit()),
      m_resetEvery(m_form.control<QComboBox>("Text6")), m_fixedMonths(m_form.control<QLineEdit>("Text7")),
      m_fixedRate(m_form.control<QLineEdit>("Text8")), m_floor(m_form.control<QCheckBox>("Check1")),
      m_shift(m_form.control<QLineEdit>("Text9")),
      m_path({QStringLiteral("Από δόση"), QStringLiteral("Επιτόκιο βάσης (%)")}),
      m_pathTable(m_form.control<runtime::Table>("Table2"))
{
    offerLevies(m_form.control<QComboBox>("Text5"), housingLevy);
    // With typing ruled out, the current index stands for an entry of resetMonths; the items are
    // added in the same order for that reason.
    m_resetEvery.setEditable(false);
    for (const int months : resetMonths) {
        m_resetEvery.addItem(countText(months, "μήνα", "μήνες"));
    }
    m_resetEvery.setCurrentIndex(everyThreeMonths);
    m_path.editIn(m_pathTable);

    // Searching for the line edits takes in the one inside the levy's combo box, and a box added
    // to the design is covered without a change here. The connections come after the lists are
    // filled, so the setting up clears nothing.
    for (const QLineEdit* box : findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, [this] { clearReport(); });
    }
    connect(&m_resetEvery, &QComboBox::currentIndexChanged, this, [this] { clearReport(); });
    connect(&m_floor, &QCheckBox::toggled, this, [this] { clearReport(); });
    // Edits of the path reach the window through the model, as its cells are not among the boxes
    // connected above.
    connect(&m_path, &QAbstractItemModel::dataChanged, this, [this] { clearReport(); });
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openSchedule(); }); });
}

// Gives the loan only if it is fit to calculate; otherwise the user has already been told why and
// the callers just return.
std::optional<finance::FloatingLoan> FloatingWindow::checkedLoan() const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    finance::FloatingLoan loan{0, 0, 0, 0, 0, 0};
    double levy = 0;
    double fixedRate = 0;
    // The order counts: the months have to be read before the fixed months, whose upper limit is
    // one less than them. A loan of 12 months allows 0 to 11 fixed ones, and a loan of 1 month
    // allows 0 alone. The levy likewise comes before the check of the fixed rate together with it.
    // Each check runs only if those before it passed.
    if (!checkRange(loan.amount, m_amount, {0.01, amountRange.most, false}, dialogs) ||
        !checkRange(loan.months, m_months, loanMonthsRange, dialogs) ||
        !checkRange(loan.baseToday, m_baseToday, baseRange, dialogs) ||
        !checkRange(loan.margin, m_margin, marginRange, dialogs) ||
        !checkRange(levy, m_levy, levyRange, dialogs) ||
        !checkRange(loan.fixedMonths, m_fixedMonths, {0, loan.months - 1, true}, dialogs,
                    QStringLiteral("μικρότερος από τη διάρκεια")) ||
        !checkRange(fixedRate, m_fixedRate, loanRateRange, dialogs) ||
        !checkChargedRate(m_fixedRate, fixedRate, levy, dialogs) ||
        !checkRange(loan.shift, m_shift, shiftRange, dialogs)) {
        return std::nullopt;
    }
    // From here on the rates are fractions, so 3,5 typed becomes 0.035. Dividing earlier would put
    // them out of step with the ranges in percent.
    loan.baseToday /= 100;
    loan.margin /= 100;
    loan.levy = levy / 100;
    loan.fixedRate = fixedRate / 100;
    loan.shift /= 100;
    loan.resetEvery = resetMonths.at(static_cast<std::size_t>(m_resetEvery.currentIndex()));
    loan.floorAtZero = m_floor.isChecked();
    std::vector<int> rows;
    // The path has to be in the loan before its rates can be judged. The rows remember which line
    // of the table each value came from, so that a refusal can point at the right cell.
    if (!readPath(loan, rows) || !checkRatesStayPositive(loan, rows)) {
        return std::nullopt;
    }
    return loan;
}

// A row of the path left empty is none; two values for one instalment are refused at the second.
bool FloatingWindow::readPath(finance::FloatingLoan& loan, std::vector<int>& rows) const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    for (const int row : m_path.filledRows()) {
        const QModelIndex period = m_path.index(row, 0);
        finance::BaseValue value{0, 0};
        // A value can start at instalment 2 at the earliest, since the first one runs on today's
        // base, and at the last instalment at the latest.
        if (!checkCell(value.period, m_pathTable, period, {2, loan.months, true}, dialogs) ||
            !checkCell(value.base, m_pathTable, m_path.index(row, 1), baseRange, dialogs)) {
            return false;
        }
        for (std::size_t taken = 0; taken < rows.size(); ++taken) {
            if (loan.path[taken].period == value.period) {
                refuseCell(m_pathTable, period,
                           QStringLiteral("άλλη από τη δόση της γραμμής %1").arg(rows[taken] + 1), dialogs);
                return false;
            }
        }
        value.base /= 100;
        loan.path.push_back(value);
        rows.push_back(row);
    }
    return true;
}

// Lets the loan through if no instalment has a negative rate, which negativeAt tells by 0.
// Otherwise it finds the input responsible and refuses that one.
bool FloatingWindow::checkRatesStayPositive(const finance::FloatingLoan& loan,
                                            const std::vector<int>& rows) const
{
    const int negativeAt = finance::floatingRates(loan).negativeAt;
    if (negativeAt == 0) {
        return true;
    }
    // The base in force there: the path's last value from an instalment up to it, or today's.
    std::optional<std::size_t> giving;
    // The path may be typed in any order, so the whole of it is searched for the latest start not
    // after the bad instalment. With starts 25, 7 and 13 and a negative rate at 14, 25 is passed
    // over, 7 is taken and then replaced by 13.
    for (std::size_t at = 0; at < loan.path.size(); ++at) {
        if (loan.path[at].period <= negativeAt &&
            (!giving || loan.path[at].period > loan.path[*giving].period)) {
            giving = at;
        }
    }
    const QString what =
        QStringLiteral(
            "τέτοιο ώστε το επιτόκιο να μη γίνεται αρνητικό στη δόση %1· ενεργοποιήστε το κατώτατο "
            "όριο ή διορθώστε την πορεία")
            .arg(negativeAt);
    // The refusal goes to the rate cell of that row, column 1. If no value of the path has begun
    // by then, today's base is in force and its box is refused.
    if (giving) {
        refuseCell(m_pathTable, m_path.index(rows[*giving], 1), what, m_policy.dialogs());
    } else {
        refuseBox(m_baseToday, what, m_policy.dialogs());
    }
    return false;
}

void FloatingWindow::Command1_Click()
{
    const std::optional<finance::FloatingLoan> loan = checkedLoan();
    if (!loan) {
        return;
    }
    const FloatingReport report = floatingReport(*loan, finance::floatingSchedule(*loan));
    // The inputs go in as a table of their own ahead of the resets, so the report carries the
    // values it was made from.
    showReport({windowTitle(), {readInputs(), report.resets}, report.lines, {}});
}

// The schedule at the rates the bank charges, yearly nominal over 12 instalments a year, with each
// change of rate the resets make.
void FloatingWindow::openSchedule() const
{
    // The loan is checked afresh, so the schedule can be opened without calculating first and
    // follows what the boxes say now.
    const std::optional<finance::FloatingLoan> loan = checkedLoan();
    if (!loan) {
        return;
    }
    const finance::FloatingRates rates = finance::floatingRates(*loan);
    // The schedule's terms take percent, so the fractions are multiplied back: 0.045 becomes 4.5.
    // The same goes for each change of rate below.
    ScheduleTerms terms{rates.start * 100, loan->months, loan->amount};
    terms.rateUnit = RateUnit::YearlyNominal;
    for (const finance::RateReset& change : rates.changes) {
        terms.rateChanges.push_back({static_cast<double>(change.period), change.rate * 100});
    }
    // The window is a local object and ends with this method, so it has to be shown modally, with
    // the call lasting until it is closed.
    ScheduleWindow window(terms, m_policy);
    m_policy.dialogs().showModally(window);
}

// The boxes and the path as they were read.
ResultTable FloatingWindow::readInputs() const
{
    ResultTable inputs{{QStringLiteral("Τιμή")}, {}};
    // The boxes are taken in two groups so that the choice of resets falls between the levy and
    // the fixed start, as it does on the screen.
    for (const QLineEdit* box : {&m_amount, &m_months, &m_baseToday, &m_margin, &m_levy}) {
        inputs.lines.push_back({box->accessibleName(), {box->text().trimmed()}});
    }
    inputs.lines.push_back({m_resetEvery.accessibleName(), {m_resetEvery.currentText()}});
    for (const QLineEdit* box : {&m_fixedMonths, &m_fixedRate}) {
        inputs.lines.push_back({box->accessibleName(), {box->text().trimmed()}});
    }
    // The check box is named by its own caption, from which the & that marks the mnemonic has to
    // be taken out.
    inputs.lines.push_back({m_floor.text().remove(u'&'), {m_floor.isChecked() ? "ναι" : "όχι"}});
    inputs.lines.push_back({m_shift.accessibleName(), {m_shift.text().trimmed()}});
    // Rows left empty are passed over here as they are in readPath, so the report lists the values
    // the loan was calculated with.
    for (const int row : m_path.filledRows()) {
        inputs.lines.push_back(
            {QStringLiteral("Πορεία: από δόση %1").arg(m_path.index(row, 0).data().toString()),
             {m_path.index(row, 1).data().toString()}});
    }
    return inputs;
}

} // namespace rivokal
