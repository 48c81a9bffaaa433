/*
 * Reads the boxes of one loan or two, checks them, and shows the comparison or a loan's payment
 * schedule. The constructor looks up each box once and keeps it by column and input; the other
 * methods work from those arrays. Compute and the schedule buttons both go through checkedOffer,
 * which refuses the first bad box and returns no offer, so nothing is calculated from unchecked
 * input. An edit to a box or a list clears the report, so figures on show match what is typed.
 */
#include "rivokal/loan_cost/loan_cost_window.h"

#include "rivokal/loan_cost/loan_cost_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/loan_terms.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rivokal {
namespace {

// clang-format off
constexpr std::array<BoxRange, loanInputs> ranges = {{
    positiveAmountRange,
    loanRateRange,
    levyRange,
    loanMonthsRange,
    {}, {}, {}, // the plan: a list, and two boxes that the amount and the term bound
    amountRange,
    percentRange,
    amountRange,
    amountRange,
}};
// clang-format on

// The levy of consumer and business loans, which the window opens with.
constexpr double consumerLevy = 0.60;

// The plans of the type's list, in its order.
constexpr std::array repayments = {finance::Repayment::EqualInstalments, finance::Repayment::EqualPrincipal};
// The list's index picks the plan from the array above, so both arrays must keep the same order.
constexpr std::array<const char*, 2> repaymentCaptions = {"Ίσες δόσεις", "Σταθερό χρεολύσιο"};

QString columnOf(std::size_t column)
{
    return QString::fromUtf8(loanNames[column]);
}

// The box as a refusal names it: its caption and its loan.
BoxName named(QLineEdit& box, std::size_t column)
{
    return {box, QStringLiteral("%1 (%2)").arg(box.accessibleName(), columnOf(column))};
}

} // namespace

LoanCostWindow::LoanCostWindow(const runtime::ClickPolicy& policy)
    : ReportWindow(loanCostDesign(),
                   QStringLiteral("Label21"),
                   {QStringLiteral("Command6"), QStringLiteral("Command7"), QStringLiteral("Table1")},
                   policy),
      m_footnote(m_form.control<QLabel>("Label22").text())
{
    // Each column is set up in full before the next, and the change handlers are connected before
    // the opening values are written, so clearReport may already run during construction.
    for (std::size_t column = 0; column < 2; ++column) {
        const QString loan = QStringLiteral("Δάνειο %1").arg(columnOf(column));
        const auto comboOf = [&](std::size_t input) -> QComboBox& {
            return m_form.control<QComboBox>(QStringLiteral("Text%1").arg(column * loanInputs + input + 1));
        };
        for (std::size_t input = 0; input < loanInputs; ++input) {
            // This slot of m_boxes stays null, and the copy button and readInputs test for that to
            // turn to the list instead.
            if (input == repaymentInput) {
                continue; // a list, not a box
            }
            const QString name = QStringLiteral("Text%1").arg(column * loanInputs + input + 1);
            // A combo box has a line edit only while it is editable, so the levy's must already be
            // so at this point.
            QLineEdit* box =
                input == levyInput ? comboOf(input).lineEdit() : &m_form.control<QLineEdit>(name);
            m_boxes[column][input] = box;
            box->setAccessibleDescription(loan);
            connect(box, &QLineEdit::textChanged, this, [this] { clearReport(); });
        }
        QComboBox& levy = comboOf(levyInput);
        levy.setAccessibleDescription(loan);
        offerLevies(levy, consumerLevy);
        // The plan is one of two: a list to pick from, not a box to type in.
        QComboBox& repayment = comboOf(repaymentInput);
        repayment.setEditable(false);
        repayment.setAccessibleDescription(loan);
        for (const char* caption : repaymentCaptions) {
            repayment.addItem(QString::fromUtf8(caption));
        }
        // Connected after the captions are added, so filling the list does not set off a clear.
        connect(&repayment, &QComboBox::currentIndexChanged, this, [this] { clearReport(); });
        m_repayment[column] = &repayment;
        // Only inputs that may well be nothing start at zero. Amount, rate and term stay empty,
        // which is how columnGiven can tell an unused Β from one being filled in.
        for (const std::size_t fee :
             {graceInput, balloonInput, feeInput, shareInput, monthlyFeeInput, yearlyFeeInput}) {
            m_boxes[column][fee]->setText(QStringLiteral("0"));
        }
    }
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this, [this] {
        for (std::size_t input = 0; input < loanInputs; ++input) {
            // The plan has no box in either column, so its choice is copied separately by index
            // once the loop is done.
            if (m_boxes[0][input]) {
                m_boxes[1][input]->setText(m_boxes[0][input]->text());
            }
        }
        m_repayment[1]->setCurrentIndex(m_repayment[0]->currentIndex());
    });
    connect(&m_form.control<QPushButton>("Command4"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openSchedule(0); }); });
    connect(&m_form.control<QPushButton>("Command5"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openSchedule(1); }); });
}

std::optional<finance::LoanOffer> LoanCostWindow::checkedOffer(std::size_t column) const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    const std::array<QLineEdit*, loanInputs>& boxes = m_boxes[column];
    // The slots of the plan's three inputs stay zero and are not used: the type comes from the
    // list, and the grace and balloon boxes go to checkPlan.
    std::array<double, loanInputs> value{};
    // The boxes in the order of the keyboard: the loan, its plan, which the loan bounds, and its fees.
    const auto checked = [&](std::size_t from, std::size_t to) {
        // Covers from up to but not including to, and stops at the first refusal so that the user
        // meets one message at a time.
        for (std::size_t input = from; input < to; ++input) {
            if (!checkRange(value[input], named(*boxes[input], column), ranges[input], dialogs)) {
                return false;
            }
        }
        return true;
    };
    // Amount to term come first because the plan's check needs both the amount and the number of
    // months.
    if (!checked(amountInput, repaymentInput)) {
        return std::nullopt;
    }
    // With nothing selected the index is -1, which turns into a huge position, and at() throws
    // rather than read outside the array.
    finance::RepaymentPlan plan{
        .repayment = repayments.at(static_cast<std::size_t>(m_repayment[column]->currentIndex()))};
    // The short circuit keeps the fees unchecked until the plan has passed.
    if (!checkPlan(plan, named(*boxes[graceInput], column), named(*boxes[balloonInput], column),
                   value[amountInput], value[monthsInput], dialogs) ||
        !checked(feeInput, loanInputs)) {
        return std::nullopt;
    }
    // Percentages become fractions here, so 9.90 is passed on as 0.099. The values are positional
    // and must follow the order of LoanOffer's members.
    const finance::LoanOffer offer{value[amountInput],     value[rateInput] / 100, value[levyInput] / 100,
                                   value[monthsInput],     value[feeInput],        value[shareInput] / 100,
                                   value[monthlyFeeInput], value[yearlyFeeInput],  plan};
    // Rate and levy have each passed their own range by now; this looks at the two together and
    // names the rate's box if they are refused.
    if (!checkChargedRate(named(*boxes[rateInput], column), value[rateInput], value[levyInput], dialogs)) {
        return std::nullopt;
    }
    if (!finance::feesLeaveALoan(offer)) {
        // The box to change is the share when it alone takes the whole amount, else the fixed fee.
        finance::LoanOffer shareAlone = offer;
        // Dropping the fixed fee shows which box is to blame. On a loan of 1000, a share of 100 %
        // leaves nothing by itself, so the share is named; a share of 50 % with a fee of 600 fails
        // only through the fee.
        shareAlone.feeUpFront = 0;
        refuseBox(named(*boxes[finance::feesLeaveALoan(shareAlone) ? feeInput : shareInput], column),
                  QStringLiteral("λιγότερα από το ποσό του δανείου, μαζί με τα άλλα εφάπαξ έξοδα"), dialogs);
        return std::nullopt;
    }
    return offer;
}

bool LoanCostWindow::columnGiven(std::size_t column) const
{
    // The levy, the plan and the fees are left out because they hold values from the start. A Β
    // with only a fee changed therefore counts as not given, and spaces alone count as empty.
    for (const std::size_t input : {amountInput, rateInput, monthsInput}) {
        if (!m_boxes[column][input]->text().trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

ResultTable LoanCostWindow::readInputs(bool withB) const
{
    // The number of columns set here decides how many cells each line gets below, so Β's boxes
    // stay out of the report when it was not compared.
    ResultTable inputs{{columnOf(0)}, {}};
    if (withB) {
        inputs.columns << columnOf(1);
    }
    for (std::size_t input = 0; input < loanInputs; ++input) {
        const QLineEdit* boxA = m_boxes[0][input];
        ResultLine line{boxA ? boxA->accessibleName() : m_repayment[0]->accessibleName(), {}};
        for (std::size_t column = 0; column < static_cast<std::size_t>(inputs.columns.size()); ++column) {
            const QLineEdit* box = m_boxes[column][input];
            // The text is taken as typed, trimmed, rather than the parsed number, so the report
            // shows what the user entered.
            line.values << (box ? box->text().trimmed() : m_repayment[column]->currentText());
        }
        inputs.lines.push_back(line);
    }
    return inputs;
}

void LoanCostWindow::Command1_Click()
{
    const std::optional<finance::LoanOffer> a = checkedOffer(0);
    if (!a) {
        return;
    }
    std::optional<finance::LoanOffer> b;
    // An untouched Β is simply left out, but a Β that was started and then refused stops the whole
    // calculation instead of falling back to Α alone.
    if (columnGiven(1)) {
        b = checkedOffer(1);
        if (!b) {
            return;
        }
    }
    const LoanComparison comparison = compareLoans(*a, b);
    ResultTable figures{{columnOf(0)}, {}};
    if (b) {
        figures.columns << columnOf(1) << QStringLiteral("Διαφορά (Β − Α)");
    }
    for (const ComparedFigure& figure : comparison.figures) {
        const QString lower = QStringLiteral("χαμηλότερο");
        ResultLine line{figure.caption, {figure.a}};
        // Remarks run parallel to the values, one for each, so a loan that is not lower still adds
        // an empty one, and so does the difference.
        line.remarks << (figure.lower == Lower::A ? lower : QString());
        if (b) {
            line.values << figure.b << figure.difference;
            line.remarks << (figure.lower == Lower::B ? lower : QString()) << QString();
        }
        figures.lines.push_back(line);
    }
    showReport({QStringLiteral("Κόστος δανείου"),
                {readInputs(b.has_value()), figures},
                comparison.lines,
                m_footnote});
}

void LoanCostWindow::openSchedule(std::size_t column) const
{
    // Checks just its own column, so a mistake in the other loan does not block this schedule.
    // Unlike the calculation it does not ask columnGiven, so an empty Β goes through the same
    // checks.
    if (const std::optional<finance::LoanOffer> offer = checkedOffer(column)) {
        // The window lives on the stack, so it exists only until the modal call returns.
        ScheduleWindow window(offerTerms(*offer), m_policy);
        m_policy.dialogs().showModally(window);
    }
}

} // namespace rivokal
