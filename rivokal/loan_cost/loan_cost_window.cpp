#include "rivokal/loan_cost/loan_cost_window.h"

#include "rivokal/loan_cost/loan_cost_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/failure_texts.h"
#include "rivokal/window/loan_terms.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/copyable_text.h"
#include "runtime/ui/table.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rivokal {
namespace {

constexpr std::size_t amountInput = 0;
constexpr std::size_t rateInput = 1;
constexpr std::size_t monthsInput = 3;
constexpr std::size_t feeInput = 4;
constexpr std::size_t shareInput = 5;

constexpr std::array<BoxRange, loanInputs> ranges = {{
    positiveAmountRange,
    loanRateRange,
    levyRange,
    loanMonthsRange,
    amountRange,
    percentRange,
    amountRange,
}};

// The levy of consumer and business loans, which the window opens with.
constexpr double consumerLevy = 0.60;

// The box as a refusal names it: its caption and its loan.
BoxName named(QLineEdit& box, std::size_t column)
{
    return {box, QStringLiteral("%1 (%2)").arg(box.accessibleName(), QString::fromUtf8(loanNames[column]))};
}

} // namespace

LoanCostWindow::LoanCostWindow(const runtime::ClickPolicy& policy)
    : CalculatorWindow(loanCostDesign(), QStringLiteral("Label21"), policy)
{
    const runtime::StandardWords words = standardWords();
    for (std::size_t column = 0; column < 3; ++column) {
        m_columnNames[column] = m_form.control<QLabel>(QStringLiteral("Label%1").arg(18 + column)).text();
        for (std::size_t figure = 0; figure < comparedFigures; ++figure) {
            QLabel& label =
                m_form.control<QLabel>(QStringLiteral("Result%1(%2)").arg(column + 1).arg(figure));
            runtime::makeCopyable(label, words.copy, words.copyNumber);
            m_figures[column][figure] = &label;
        }
    }
    for (std::size_t column = 0; column < 2; ++column) {
        const QString loan = QStringLiteral("Δάνειο %1").arg(QString::fromUtf8(loanNames[column]));
        for (std::size_t input = 0; input < loanInputs; ++input) {
            const QString name = QStringLiteral("Text%1").arg(column * loanInputs + input + 1);
            QLineEdit* box = input == levyInput ? m_form.control<QComboBox>(name).lineEdit()
                                                : &m_form.control<QLineEdit>(name);
            m_boxes[column][input] = box;
            box->setAccessibleDescription(loan);
            connect(box, &QLineEdit::textChanged, this, [this] { clearFigures(); });
        }
        auto& levy =
            m_form.control<QComboBox>(QStringLiteral("Text%1").arg(column * loanInputs + levyInput + 1));
        levy.setAccessibleDescription(loan);
        offerLevies(levy, consumerLevy);
        for (const std::size_t fee : {feeInput, shareInput, loanInputs - 1}) {
            m_boxes[column][fee]->setText(QStringLiteral("0"));
        }
    }
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this, [this] {
        for (std::size_t input = 0; input < loanInputs; ++input) {
            m_boxes[1][input]->setText(m_boxes[0][input]->text());
        }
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
    std::array<double, loanInputs> value{};
    for (std::size_t input = 0; input < loanInputs; ++input) {
        if (!checkRange(value[input], named(*boxes[input], column), ranges[input], dialogs)) {
            return std::nullopt;
        }
    }
    const finance::LoanOffer offer{value[amountInput],   value[rateInput] / 100, value[levyInput] / 100,
                                   value[monthsInput],   value[feeInput],        value[shareInput] / 100,
                                   value[loanInputs - 1]};
    if (!checkChargedRate(named(*boxes[rateInput], column), value[rateInput], value[levyInput], dialogs)) {
        return std::nullopt;
    }
    if (!finance::feesLeaveALoan(offer)) {
        // The box to change is the share when it alone takes the whole amount, else the fixed fee.
        finance::LoanOffer shareAlone = offer;
        shareAlone.feeUpFront = 0;
        refuseBox(named(*boxes[finance::feesLeaveALoan(shareAlone) ? feeInput : shareInput], column),
                  QStringLiteral("λιγότερα από το ποσό του δανείου, μαζί με τα άλλα εφάπαξ έξοδα"), dialogs);
        return std::nullopt;
    }
    return offer;
}

bool LoanCostWindow::columnGiven(std::size_t column) const
{
    for (const std::size_t input : {amountInput, rateInput, monthsInput}) {
        if (!m_boxes[column][input]->text().trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

void LoanCostWindow::Command1_Click()
{
    const std::optional<finance::LoanOffer> a = checkedOffer(0);
    if (!a) {
        return;
    }
    std::optional<finance::LoanOffer> b;
    if (columnGiven(1)) {
        b = checkedOffer(1);
        if (!b) {
            return;
        }
    }
    const LoanComparison comparison = compareLoans(*a, b);
    showFigures(comparison);
    showResult(comparison.summary);
}

// The schedule as the contract states it: the yearly rate and levy the bank charges, nominal, over
// 12 instalments a year for the loan's months.
void LoanCostWindow::openSchedule(std::size_t column) const
{
    if (const std::optional<finance::LoanOffer> offer = checkedOffer(column)) {
        ScheduleTerms loan{finance::chargedRate(*offer) * 100, offer->months, offer->amount};
        loan.rateUnit = RateUnit::YearlyNominal;
        ScheduleWindow window(loan, m_policy);
        m_policy.dialogs().showModally(window);
    }
}

void LoanCostWindow::clearFigures()
{
    showFigures({});
    withdrawResult();
}

void LoanCostWindow::showFigures(const LoanComparison& comparison)
{
    for (std::size_t figure = 0; figure < comparedFigures; ++figure) {
        const ComparedFigure& shown = comparison.figures[figure];
        const std::array<QString, 3> texts = {shown.a, shown.b, shown.difference};
        for (std::size_t column = 0; column < 3; ++column) {
            QLabel& label = *m_figures[column][figure];
            const bool lower =
                (column == 0 && shown.lower == Lower::A) || (column == 1 && shown.lower == Lower::B);
            label.setText(texts[column]);
            QFont font = label.font();
            font.setBold(lower);
            label.setFont(font);
            // The bold figure is said to be the lower, and every figure with its row and column, so
            // that flat review reads a figure, not a bare number.
            label.setAccessibleName(
                texts[column].isEmpty()
                    ? QString()
                    : runtime::spokenCell(QString::fromUtf8(figureCaptions[figure]), m_columnNames[column],
                                          texts[column], lower ? QStringLiteral("χαμηλότερο") : QString()));
        }
    }
}

} // namespace rivokal
