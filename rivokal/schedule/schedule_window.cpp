#include "rivokal/schedule/schedule_window.h"

#include "rivokal/schedule/schedule_chart.h"
#include "rivokal/schedule/schedule_design.h"
#include "rivokal/schedule/schedule_inputs.h"
#include "rivokal/schedule/schedule_saving.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/failure_texts.h"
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
#include <QShortcut>
#include <algorithm>
#include <array>

namespace rivokal {
namespace {

// The instalments a year the loan's box offers, in its order.
constexpr std::array instalmentsAYear = {12, 4, 2, 1};

// The rows of rate-change boxes: "Από τη δόση" and "Νέο επιτόκιο" of each.
constexpr int rateChangeRows = 2;

QString rateChangeBox(int row, int column)
{
    return QStringLiteral("Text%1").arg(12 + 2 * row + column);
}

QString loanLine(const ScheduleReport& report)
{
    const ScheduleTerms& terms = report.terms;
    const QString unit = terms.rateUnit == RateUnit::PerPeriod ? "ανά περίοδο" : "ετήσιο ονομαστικό";
    const QString yearly = terms.instalmentsAYear == 12
                               ? QString()
                               : QString(", %1 δόσεις ανά έτος").arg(terms.instalmentsAYear);
    return QString("Ποσό δανείου %1, επιτόκιο %2 % %3%4, %5 περίοδοι: δόση %6")
        .arg(runtime::fixed(terms.amount), runtime::numberText(terms.percent), unit, yearly,
             runtime::numberText(terms.periods), runtime::centsText(report.schedule.instalment));
}

// A second key for a button beside its mnemonic, which a button's own shortcut would replace.
void pressOn(QKeySequence::StandardKey key, QPushButton& button)
{
    QObject::connect(new QShortcut(key, &button), &QShortcut::activated, &button,
                     [&button] { button.animateClick(); });
}

} // namespace

ScheduleWindow::ScheduleWindow(const runtime::ClickPolicy& policy)
    : CalculatorWindow(scheduleDesign(), QStringLiteral("Label6"), policy),
      m_effect(m_form.options("Frame1")), m_unit(m_form.options("Unit")), m_repayment(m_form.options("Type")),
      m_view(m_form.options("View")), m_instalmentsAYear(m_form.control<QComboBox>("Text7")),
      m_loan(m_form.control<QLabel>("Label1")), m_chart(m_form.control<runtime::Picture>("Picture1"))
{
    // What the window shows belongs to the boxes as they were at the last calculation.
    const auto changed = [this] { m_result.setText("Τα στοιχεία άλλαξαν: πατήστε Υπολογισμός"); };
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        m_boxes.push_back(&m_form.control<QLineEdit>(name));
        connect(m_boxes.back(), &QLineEdit::textChanged, this, changed);
    }
    for (const char* name : {"Text5", "Text6", "Text8", "Text9", "Text10"}) {
        connect(&m_form.control<QLineEdit>(name), &QLineEdit::textChanged, this, changed);
    }
    // The rate-change boxes stand under the captions of their columns; each names its column and row.
    for (int row = 0; row < rateChangeRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto& box = m_form.control<QLineEdit>(rateChangeBox(row, column));
            box.setAccessibleName(
                QString("%1 (αλλαγή %2)").arg(column == 0 ? "Από τη δόση" : "Νέο επιτόκιο").arg(row + 1));
            connect(&box, &QLineEdit::textChanged, this, changed);
        }
    }
    // The instalments a year are one of four: a list to pick from, not a box to type in.
    m_instalmentsAYear.setEditable(false);
    for (const int count : instalmentsAYear) {
        m_instalmentsAYear.addItem(QString::number(count));
    }
    connect(&m_instalmentsAYear, &QComboBox::currentIndexChanged, this, changed);
    connect(&m_form.control<QLineEdit>("Text11"), &QLineEdit::textChanged, this, changed);
    for (QButtonGroup* group : {&m_effect, &m_unit, &m_repayment}) {
        group->button(0)->setChecked(true);
        connect(group, &QButtonGroup::idToggled, this, [changed](int, bool set) {
            if (set) {
                changed();
            }
        });
    }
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

    auto& saving = m_form.control<QPushButton>("Command3");
    pressOn(QKeySequence::Save, saving);
    connect(&saving, &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { saveScheduleAs(m_policy.dialogs(), *m_report); }); });
    auto& printing = m_form.control<QPushButton>("Command4");
    pressOn(QKeySequence::Print, printing);
    connect(&printing, &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { printSchedule(m_policy.dialogs(), *m_report); }); });
    saving.setEnabled(false);
    printing.setEnabled(false);
}

ScheduleWindow::ScheduleWindow(const ScheduleTerms& loan, const runtime::ClickPolicy& policy)
    : ScheduleWindow(policy)
{
    m_form.control<QLineEdit>("Text5").setText(runtime::numberText(loan.amount));
    m_form.control<QLineEdit>("Text6").setText(runtime::numberText(loan.percent));
    m_unit.button(loan.rateUnit == RateUnit::YearlyNominal ? 0 : 1)->setChecked(true);
    const auto* picked = std::find(instalmentsAYear.begin(), instalmentsAYear.end(), loan.instalmentsAYear);
    m_instalmentsAYear.setCurrentIndex(static_cast<int>(picked - instalmentsAYear.begin()));
    m_form.control<QLineEdit>("Text8").setText(runtime::numberText(loan.periods));
    m_repayment.button(loan.repayment == finance::Repayment::EqualInstalments ? 0 : 1)->setChecked(true);
    m_form.control<QLineEdit>("Text9").setText(runtime::numberText(loan.grace));
    m_form.control<QLineEdit>("Text10").setText(runtime::numberText(loan.balloon));
    if (loan.disbursement) {
        m_form.control<QLineEdit>("Text11").setText(runtime::dateText(*loan.disbursement));
    }
    for (std::size_t row = 0; row < std::min<std::size_t>(loan.rateChanges.size(), rateChangeRows); ++row) {
        const RateChangeTerm& change = loan.rateChanges[row];
        m_form.control<QLineEdit>(rateChangeBox(static_cast<int>(row), 0))
            .setText(runtime::numberText(change.period));
        m_form.control<QLineEdit>(rateChangeBox(static_cast<int>(row), 1))
            .setText(runtime::numberText(change.percent));
    }
    display(scheduleReport(loan));
}

std::optional<ScheduleTerms> ScheduleWindow::readLoan() const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    const auto box = [this](const QString& name) -> QLineEdit& { return m_form.control<QLineEdit>(name); };
    ScheduleTerms loan{0, 0, 0};
    if (!checkRange(loan.amount, box("Text5"), {0.01, amountRange.most, false}, dialogs) ||
        !checkRange(loan.percent, box("Text6"), percentRange, dialogs) ||
        !checkRange(loan.periods, box("Text8"), {1, runtime::longestTerm, true}, dialogs) ||
        !checkRange(loan.grace, box("Text9"), {0, loan.periods - 1, true}, dialogs) ||
        !checkRange(loan.balloon, box("Text10"), {0, loan.amount, false}, dialogs)) {
        return std::nullopt;
    }
    loan.rateUnit = m_unit.checkedId() == 0 ? RateUnit::YearlyNominal : RateUnit::PerPeriod;
    loan.instalmentsAYear = instalmentsAYear.at(static_cast<std::size_t>(m_instalmentsAYear.currentIndex()));
    loan.repayment = m_repayment.checkedId() == 0 ? finance::Repayment::EqualInstalments
                                                  : finance::Repayment::EqualPrincipal;
    if (!checkDate(loan.disbursement, m_form.control<runtime::DateBox>("Text11"), DateNeed::Optional,
                   dialogs)) {
        return std::nullopt;
    }
    // A row of rate-change boxes left empty is no change.
    for (int row = 0; row < rateChangeRows; ++row) {
        QLineEdit& period = box(rateChangeBox(row, 0));
        QLineEdit& rate = box(rateChangeBox(row, 1));
        if (period.text().trimmed().isEmpty() && rate.text().trimmed().isEmpty()) {
            continue;
        }
        RateChangeTerm change{0, 0};
        if (!checkRange(change.period, period, {2, loan.periods, true}, dialogs) ||
            !checkRange(change.percent, rate, percentRange, dialogs)) {
            return std::nullopt;
        }
        if (std::ranges::any_of(loan.rateChanges,
                                [&](const RateChangeTerm& other) { return other.period == change.period; })) {
            refuseBox(period, QString("Δύο αλλαγές επιτοκίου στη δόση %1.").arg(change.period), dialogs);
            return std::nullopt;
        }
        loan.rateChanges.push_back(change);
    }
    std::ranges::sort(loan.rateChanges, {}, &RateChangeTerm::period);
    if (loan.repayment == finance::Repayment::EqualPrincipal && loan.balloon != 0) {
        refuseBox(box("Text10"), "Με σταθερό χρεολύσιο δεν μένει υπόλοιπο στη λήξη: γράψτε 0.", dialogs);
        return std::nullopt;
    }
    return loan;
}

void ScheduleWindow::Command1_Click()
{
    const std::optional<ScheduleTerms> loan = readLoan();
    if (!loan) {
        return;
    }
    QStringList texts;
    for (const QLineEdit* box : m_boxes) {
        texts << box->text();
    }
    const auto effect = m_effect.checkedId() == 0 ? finance::PrepaymentEffect::ShortenTerm
                                                  : finance::PrepaymentEffect::LowerInstalment;
    const std::variant<ScheduleTerms, BoxRefusal> read = readPrepayments(*loan, texts, effect);
    if (const auto* refusal = std::get_if<BoxRefusal>(&read)) {
        refuseBox(*m_boxes.at(static_cast<std::size_t>(refusal->box)), refusal->message, m_policy.dialogs());
        return;
    }
    display(scheduleReport(std::get<ScheduleTerms>(read)));
    m_result.setFocus(Qt::OtherFocusReason);
}

void ScheduleWindow::display(ScheduleReport report)
{
    m_report = std::move(report);
    m_loan.setText(loanLine(*m_report));
    Summary shown = summary(*m_report);
    m_result.setText(shown.outcome);
    m_summary.setSummary(std::move(shown));
    showView();
    m_form.control<QPushButton>("Command3").setEnabled(true);
    m_form.control<QPushButton>("Command4").setEnabled(true);
}

void ScheduleWindow::showView()
{
    m_report->view = m_view.checkedId() == 0 ? ScheduleView::PerInstalment : ScheduleView::PerYear;
    m_model.setReport(*m_report);
    m_chart.setAccessibleDescription(scheduleChartText(*m_report));
    m_chart.update();
}

} // namespace rivokal
