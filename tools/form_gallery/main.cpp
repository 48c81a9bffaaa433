// Renders every window design of both programs to a PNG file, so that anyone can see every window
// without clicking through the programs: form_gallery <folder>
#include "rivokal/composition_root.h"
#include "rivokal/day_count/day_count_window.h"
#include "rivokal/deposit/deposit_window.h"
#include "rivokal/loan_cost/loan_cost_window.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/form.h"
#include "runtime/ui/look.h"
#include "runtime/ui/qt_dialogs.h"
#include "tarvelon/form1_design.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

bool save(QWidget& window, const QString& name, const QDir& folder)
{
    window.show();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "form_gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool render(const runtime::WindowDesign& design, const QString& program, const QDir& folder)
{
    QWidget window;
    const runtime::Form form(window, design);
    return save(window, program + u'_' + design.name, folder);
}

// A window as the user fills it: its boxes typed and «Υπολογισμός» pressed.
bool renderFilled(QWidget& window,
                  std::initializer_list<std::pair<const char*, const char*>> texts,
                  const QString& name,
                  const QDir& folder)
{
    for (const auto& [box, text] : texts) {
        window.findChild<QLineEdit*>(QString::fromUtf8(box))->setText(QString::fromUtf8(text));
    }
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return save(window, name, folder);
}

// The schedule of a contract's loan by year: 180000 at 4.25 % a year over 360 months from 15/03/2025,
// 5 % from instalment 61, a line per calendar year in the table and the chart.
bool renderScheduleByYear(const runtime::ClickPolicy& policy, const QDir& folder)
{
    rivokal::ScheduleTerms loan{4.25, 360, 180000};
    loan.rateUnit = rivokal::RateUnit::YearlyNominal;
    loan.rateChanges = {{61, 5}};
    loan.disbursement = finance::Date{std::chrono::year{2025}, std::chrono::March, std::chrono::day{15}};
    rivokal::ScheduleWindow schedule(loan, policy);
    schedule.findChild<QRadioButton*>(QStringLiteral("Option4(1)"))->click();
    return save(schedule, QStringLiteral("rivokal_ScheduleForm_years"), folder);
}

// The windows that show their figures once filled: the schedule of a contract's loan at a yearly rate,
// its table and its chart with an extra 200 every period against the loan without it; the interest between
// two dates on the three bases; a deposit's interest after tax; and two loan offers compared, the longer with
// the lower rate of charge, the levies as the window opens them.
bool renderFilledWindows(const QDir& folder)
{
    runtime::QtDialogs dialogs(rivokal::standardWords());
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::ScheduleWindow schedule(policy);
    rivokal::DayCountWindow dayCount(policy);
    rivokal::DepositWindow deposit(policy);
    rivokal::LoanCostWindow loanCost(policy);
    return renderScheduleByYear(policy, folder) &&
           renderFilled(schedule,
                        {{"Text5", "180000"}, {"Text6", "4.25"}, {"Text8", "360"}, {"Text1", "200"}},
                        QStringLiteral("rivokal_ScheduleForm_loan"), folder) &&
           renderFilled(
               dayCount,
               {{"Text1", "10000"}, {"Text2", "5"}, {"Text3", "29/02/2024"}, {"Text4", "28/02/2025"}},
               QStringLiteral("rivokal_DayCountForm_interest"), folder) &&
           renderFilled(deposit, {{"Text1", "10000"}, {"Text2", "2"}, {"Text4", "12"}},
                        QStringLiteral("rivokal_DepositForm_deposit"), folder) &&
           renderFilled(loanCost,
                        {{"Text1", "15000"},
                         {"Text2", "9.9"},
                         {"Text4", "60"},
                         {"Text5", "150"},
                         {"Text6", "1"},
                         {"Text8", "15000"},
                         {"Text9", "8.9"},
                         {"Text11", "84"},
                         {"Text12", "300"},
                         {"Text14", "2.5"}},
                        QStringLiteral("rivokal_LoanCostForm_offers"), folder);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: form_gallery <folder>\n");
        return 2;
    }
    runtime::installLookAndFeel();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "form_gallery: cannot make %s\n", argv[1]);
        return 1;
    }
    bool rendered = true;
    for (const runtime::WindowDesign& design : rivokal::designs()) {
        rendered = render(design, QStringLiteral("rivokal"), folder) && rendered;
    }
    rendered = renderFilledWindows(folder) && rendered;
    rendered = render(tarvelon::form1Design(), QStringLiteral("tarvelon"), folder) && rendered;
    return rendered ? 0 : 1;
}
