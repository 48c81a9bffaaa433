#include "rivokal/schedule/schedule_window.h"

#include "rivokal/help/help_desk.h"
#include "rivokal/schedule/schedule_chart.h"
#include "rivokal/schedule/schedule_design.h"
#include "rivokal/schedule/schedule_inputs.h"
#include "rivokal/schedule/schedule_saving.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/money_text.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/table.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace rivokal {
namespace {

QString loanLine(const ScheduleReport& report)
{
    const ScheduleTerms& terms = report.terms;
    return QString("Ποσό δανείου %1, επιτόκιο %2 % ανά περίοδο, %3 περίοδοι: δόση %4")
        .arg(runtime::fixed(terms.amount), runtime::numberText(terms.percent),
             runtime::numberText(terms.periods), moneyText(report.schedule.instalment));
}

// A second key for a button beside its mnemonic, which a button's own shortcut would replace.
void pressOn(QKeySequence::StandardKey key, QPushButton& button)
{
    QObject::connect(new QShortcut(key, &button), &QShortcut::activated, &button,
                     [&button] { button.animateClick(); });
}

} // namespace

ScheduleWindow::ScheduleWindow(double percent,
                               double periods,
                               double amount,
                               const runtime::ClickPolicy& policy)
    : CalculatorWindow(scheduleDesign(), QStringLiteral("Label6"), policy),
      m_report(scheduleReport({percent, periods, amount})), m_effect(m_form.options("Frame1")),
      m_loan(m_form.control<QLabel>("Label1")), m_chart(m_form.control<runtime::Picture>("Picture1"))
{
    nameHelpFile(*this, QStringLiteral("pinakas.txt"));
    // What the window shows belongs to the boxes as they were at the last calculation.
    const auto changed = [this] { m_result.setText("Τα στοιχεία άλλαξαν: πατήστε Υπολογισμός"); };
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        m_boxes.push_back(&m_form.control<QLineEdit>(name));
        connect(m_boxes.back(), &QLineEdit::textChanged, this, changed);
    }
    m_effect.button(0)->setChecked(true);
    connect(&m_effect, &QButtonGroup::idToggled, this, [changed](int, bool set) {
        if (set) {
            changed();
        }
    });
    auto& table = m_form.control<runtime::Table>("Table1");
    table.setModel(&m_model);
    auto* copy = new QAction("Αντιγραφή", &table);
    connect(copy, &QAction::triggered, &table, &runtime::Table::copySelectedRows);
    table.addAction(copy);
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
    m_form.control<runtime::Table>("Table2").setModel(&m_summary);
    m_chart.setPainting(
        [this](QPainter& painter, const QRect& area) { drawScheduleChart(painter, area, m_report); });

    auto& saving = m_form.control<QPushButton>("Command3");
    pressOn(QKeySequence::Save, saving);
    connect(&saving, &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { saveScheduleAs(m_policy.dialogs(), m_report); }); });
    auto& printing = m_form.control<QPushButton>("Command4");
    pressOn(QKeySequence::Print, printing);
    connect(&printing, &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { printSchedule(m_policy.dialogs(), m_report); }); });
    display(m_report);
}

void ScheduleWindow::Command1_Click()
{
    QStringList texts;
    for (const QLineEdit* box : m_boxes) {
        texts << box->text();
    }
    const auto effect = m_effect.checkedId() == 0 ? finance::PrepaymentEffect::ShortenTerm
                                                  : finance::PrepaymentEffect::LowerInstalment;
    const std::variant<ScheduleTerms, BoxRefusal> read = readPrepayments(m_report.terms, texts, effect);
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
    m_loan.setText(loanLine(m_report));
    m_model.setSchedule(m_report.schedule);
    Summary shown = summary(m_report);
    m_result.setText(shown.outcome);
    m_summary.setSummary(std::move(shown));
    m_chart.setAccessibleDescription(scheduleChartText(m_report));
    m_chart.update();
}

} // namespace rivokal
