/*
 * Reads the boxes of the loan-transfer window, checks them, and hands the results to a report or
 * to a schedule window. Every calculation goes through checked, which first reads each box and
 * then computes the transfer; either step tells the user what is wrong and returns nothing, so
 * callers just stop. Values are read afresh at each click and none are kept between clicks. The
 * shared state is the array of line edits, indexed by Box, and the flag that says whether the new
 * loan's months were typed by hand. Any change to an input clears the report.
 */
#include "rivokal/transfer/transfer_window.h"

#include "rivokal/schedule/schedule_window.h"
#include "rivokal/transfer/transfer_design.h"
#include "rivokal/transfer/transfer_report.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/loan_terms.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rivokal {
namespace {

// These are the ids of the two options in the button group, matching Option1(0) and Option1(1) in
// the design.
constexpr int paidToday = 0;
constexpr int financed = 1;

constexpr BoxRange balanceRange{0.01, amountRange.most, false};
// The box holds a percentage and the limit is a fraction, hence the factor of 100.
constexpr BoxRange feeRange{0, 100 * finance::highestEarlyRepaymentFee, false};
constexpr BoxRange shareRange{0, 100, false};

} // namespace

// The base is built first and creates the form, so the members that follow can take the option
// group and the footnote's text from it.
TransferWindow::TransferWindow(const runtime::ClickPolicy& policy)
    : ReportWindow(transferDesign(),
                   QStringLiteral("Label3"),
                   {QStringLiteral("Command5"), QStringLiteral("Command6"), QStringLiteral("Table1")},
                   policy),
      m_costs(m_form.options("Frame1")), m_footnote(m_form.control<QLabel>("Label15").text())
{
    // Box 0 is Text1, box 1 is Text2 and so on, so the order of Box must follow the numbers in the
    // design.
    for (std::size_t box = 0; box < boxCount; ++box) {
        const QString name = QStringLiteral("Text%1").arg(box + 1);
        if (box == levyBox || box == newLevyBox) {
            auto& levy = m_form.control<QComboBox>(name);
            offerLevies(levy, 0.12);
            // Keeping the combo's inner line edit lets the rest of the class treat all boxes
            // alike. lineEdit() is null unless the combo is editable, and the pointer is used
            // straight away.
            m_boxes[box] = levy.lineEdit();
        } else {
            m_boxes[box] = &m_form.control<QLineEdit>(name);
        }
        connect(m_boxes[box], &QLineEdit::textChanged, this, [this] { clearReport(); });
    }
    // The new loan runs as long as the current one has left until its own months are typed; emptied, it
    // follows again.
    connect(m_boxes[newMonthsBox], &QLineEdit::textEdited, this,
            [this](const QString& text) { m_newMonthsTyped = !text.trimmed().isEmpty(); });
    // The flag is set by textEdited, which setText does not raise, so copying the months here does
    // not count as typing. With 120 typed for the current loan the new one shows 120; once 96 is
    // typed there, a later change to 118 leaves the 96 alone.
    connect(m_boxes[monthsLeftBox], &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_newMonthsTyped) {
            m_boxes[newMonthsBox]->setText(text);
        }
    });
    // Checked before the signal is connected, so setting up does not clear a report. It also gives
    // readInputs the checked button it relies on.
    m_costs.button(paidToday)->setChecked(true);
    // In an exclusive group one switch toggles two buttons, so clearReport runs twice and must
    // bear that.
    connect(&m_costs, &QButtonGroup::idToggled, this, [this] { clearReport(); });
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openSchedule(false); }); });
    connect(&m_form.control<QPushButton>("Command4"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openSchedule(true); }); });
}

std::optional<TransferWindow::Loans> TransferWindow::checkedLoans() const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    // Two boxes share the levy's caption: a refusal names the loan too.
    const auto named = [this](Box box, const char* loan) {
        return BoxName(*m_boxes[box], QStringLiteral("%1 (%2)").arg(m_boxes[box]->accessibleName(),
                                                                    QString::fromUtf8(loan)));
    };
    // The loop below pairs these rows with the boxes by position, so they must stand in the order
    // of Box.
    const std::array<std::pair<BoxName, BoxRange>, boxCount> boxes = {{
        {*m_boxes[balanceBox], balanceRange},
        {*m_boxes[rateBox], loanRateRange},
        {named(levyBox, "σημερινό δάνειο"), levyRange},
        {*m_boxes[monthsLeftBox], loanMonthsRange},
        {*m_boxes[feeBox], feeRange},
        {*m_boxes[newRateBox], loanRateRange},
        {named(newLevyBox, "νέο δάνειο"), levyRange},
        {*m_boxes[newMonthsBox], loanMonthsRange},
        {*m_boxes[costsBox], amountRange},
        {*m_boxes[shareBox], shareRange},
        {*m_boxes[monthlyFeeBox], amountRange},
    }};
    std::array<double, boxCount> value{};
    for (std::size_t box = 0; box < boxCount; ++box) {
        // The first box that fails ends the reading, so the user meets one refusal at a time.
        if (!checkRange(value[box], boxes[box].first, boxes[box].second, dialogs)) {
            return std::nullopt;
        }
        // A levy is judged together with its rate, taken from the box just before it. This works
        // because each rate directly precedes its levy and has been read by then.
        const bool rateWithLevy = box == levyBox || box == newLevyBox;
        if (rateWithLevy && !checkChargedRate(*m_boxes[box - 1], value[box - 1], value[box], dialogs)) {
            return std::nullopt;
        }
    }
    // The range itself admits 100, so the upper end is ruled out here: costs equal to the whole
    // balance are refused, while 99.99 passes.
    if (value[shareBox] >= shareRange.most) {
        refuseBox(boxes[shareBox].first,
                  QStringLiteral("αριθμός από %1 και κάτω από %2")
                      .arg(runtime::numberText(shareRange.least), runtime::numberText(shareRange.most)),
                  dialogs);
        return std::nullopt;
    }
    // Percentages become fractions, 6.5 turning into 0.065, while amounts stay in euros and months
    // stay months. The values are placed by position, so their order must match the fields of the
    // two structs.
    return Loans{{value[balanceBox], value[rateBox] / 100, value[levyBox] / 100, value[monthsLeftBox],
                  value[feeBox] / 100},
                 {value[newRateBox] / 100, value[newLevyBox] / 100, value[newMonthsBox], value[costsBox],
                  value[shareBox] / 100, value[monthlyFeeBox], m_costs.checkedId() == financed}};
}

std::optional<finance::LoanTransfer> TransferWindow::checkedTransfer(const Loans& loans) const
{
    const finance::CurrentLoan& current = loans.current;
    const finance::TransferOffer& offer = loans.offer;
    // Costs beyond the largest amount are refused as the transfer would refuse them, before they reach
    // the cents the run time holds.
    const bool beyondAnyAmount = offer.fixedCosts + current.balance * offer.costsShare > amountRange.most;
    using Outcome = std::variant<finance::LoanTransfer, finance::TransferRefusal>;
    // When the costs alone pass the largest amount, loanTransfer is not called. The refusal then
    // depends on how they are paid: added to the loan they make it too large, paid today they
    // reach the balance.
    const Outcome outcome = beyondAnyAmount
                                ? Outcome(offer.costsFinanced ? finance::TransferRefusal::AboveLargestAmount
                                                              : finance::TransferRefusal::CostsReachBalance)
                                : finance::loanTransfer(current, offer);
    if (const auto* transfer = std::get_if<finance::LoanTransfer>(&outcome)) {
        return *transfer;
    }
    // The box to change is the one whose share of the balance, with those before it, takes the costs
    // over the limit alone, or the last one given: the fee, then the share of the costs; else the costs
    // in €.
    const bool reachBalance =
        std::get<finance::TransferRefusal>(outcome) == finance::TransferRefusal::CostsReachBalance;
    // Takes costs in euros. Reaching the balance exactly is already too much, whereas a new loan
    // exactly at the largest amount is still allowed.
    const auto over = [&](double costs) {
        return reachBalance ? costs >= current.balance : costs > amountRange.most - current.balance;
    };
    const double fee = current.balance * current.earlyRepaymentFee;
    const bool noCosts = offer.fixedCosts == 0 && offer.costsShare == 0;
    const bool shareAlone = offer.fixedCosts == 0 || over(fee + current.balance * offer.costsShare);
    // With a balance of 10000 and a fee of 2 %, the fee is 200 and not over by itself. A share of
    // 99 % brings it to 10100, so the share is blamed. A share of 50 % gives only 5200, so with
    // 5000 of fixed costs the box in euros is named. Without any costs the fee is the one thing
    // left to lower.
    const Box toChange = over(fee) || noCosts ? feeBox : shareAlone ? shareBox : costsBox;
    // The adjective agrees with the Greek noun it describes: feminine singular for the fee, neuter
    // plural for the costs.
    const QString fewer = toChange == feeBox ? QStringLiteral("μικρότερη") : QStringLiteral("λιγότερα");
    if (reachBalance) {
        refuseBox(*m_boxes[toChange],
                  fewer + QStringLiteral(", ώστε τα έξοδα και η προμήθεια που πληρώνετε σήμερα να μη φτάνουν "
                                         "το υπόλοιπο"),
                  m_policy.dialogs());
    } else {
        refuseBox(*m_boxes[toChange],
                  fewer + QStringLiteral(", ώστε το νέο δάνειο, με το υπόλοιπο, την προμήθεια και τα έξοδα, "
                                         "να μην ξεπερνά το %1")
                              .arg(runtime::numberText(amountRange.most)),
                  m_policy.dialogs());
    }
    return std::nullopt;
}

std::optional<TransferWindow::Checked> TransferWindow::checked() const
{
    const std::optional<Loans> loans = checkedLoans();
    if (!loans) {
        return std::nullopt;
    }
    // Runs only on boxes that have passed their ranges. Both steps have already told the user of a
    // failure, so no message is added here.
    const std::optional<finance::LoanTransfer> transfer = checkedTransfer(*loans);
    if (!transfer) {
        return std::nullopt;
    }
    return Checked{*loans, *transfer};
}

void TransferWindow::Command1_Click()
{
    if (const std::optional<Checked> checks = checked()) {
        const TransferReport report =
            transferReport(checks->loans.current, checks->loans.offer, checks->transfer);
        // The inputs come before the figures, so the report shows what it was computed from. They
        // are the texts in the boxes, not the parsed numbers.
        std::vector<ResultTable> tables = readInputs();
        tables.push_back(report.figures);
        showReport({windowTitle(), std::move(tables), report.lines, m_footnote});
    }
}

// The schedule as the contract states it: the yearly rate and levy the bank charges, nominal, over 12
// instalments a year; the new loan lends what the transfer lends, with its fees.
void TransferWindow::openSchedule(bool moved) const
{
    // Checks the boxes again and does not look at the last report, so a schedule can be opened
    // without computing first, and the same refusals may appear.
    const std::optional<Checked> checks = checked();
    if (!checks) {
        return;
    }
    const finance::CurrentLoan& now = checks->loans.current;
    const finance::TransferOffer& offer = checks->loans.offer;
    // Its amounts are whole cents and the loan below takes euros, hence the divisions by 100 as
    // doubles: 1234567 becomes 12345.67.
    const finance::LoanTransfer& transfer = checks->transfer;
    // The new loan's fees are the cash paid today and its monthly fee, so that its total payable is the
    // window's; the current loan has none.
    const finance::LoanOffer loan =
        moved ? finance::LoanOffer{static_cast<double>(transfer.moving.amount) / 100,
                                   offer.rate,
                                   offer.levy,
                                   offer.months,
                                   static_cast<double>(transfer.cashToday) / 100,
                                   0,
                                   offer.monthlyFee}
              : finance::LoanOffer{static_cast<double>(transfer.staying.amount) / 100,
                                   now.rate,
                                   now.levy,
                                   now.monthsLeft,
                                   0,
                                   0,
                                   0};
    // The charged rate comes from the loan as a fraction and is passed as a percentage. The unit
    // and the offer are filled in before the window is built from the terms.
    ScheduleTerms terms{finance::chargedRate(loan) * 100, loan.months, loan.amount};
    terms.rateUnit = RateUnit::YearlyNominal;
    terms.offer = loan;
    // The window is a local, destroyed on return, so it has to be shown modally and not merely
    // opened.
    ScheduleWindow window(terms, m_policy);
    m_policy.dialogs().showModally(window);
}

std::vector<ResultTable> TransferWindow::readInputs() const
{
    // Covers the boxes from first up to but not including end. newRateBox therefore closes the
    // current loan's table and opens the offer's, with no box missed or listed twice.
    const auto read = [this](const char* loan, std::size_t first, std::size_t end) {
        ResultTable inputs{{QString::fromUtf8(loan)}, {}};
        for (std::size_t box = first; box < end; ++box) {
            inputs.lines.push_back({m_boxes[box]->accessibleName(), {m_boxes[box]->text().trimmed()}});
        }
        return inputs;
    };
    std::vector<ResultTable> tables = {read("Σημερινό δάνειο", balanceBox, newRateBox),
                                       read("Νέα προσφορά", newRateBox, boxCount)};
    // Dereferenced without a test: the constructor checks one option, and an exclusive group keeps
    // one checked.
    const QAbstractButton& costs = *m_costs.checkedButton();
    // Goes into the offer's table, the last of the two. The shortcut mark is taken out of the
    // option's text, so «τα πληρ&ώνω σήμερα» is listed as «τα πληρώνω σήμερα».
    tables.back().lines.push_back({m_form.control<QGroupBox>("Frame1").title(), {costs.text().remove(u'&')}});
    return tables;
}

} // namespace rivokal
