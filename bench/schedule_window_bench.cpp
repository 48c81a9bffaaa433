// Opening the schedule window of the longest loan, 32,767 rows, over Form9: the time until it is
// painted, and the heap it holds beyond Form9's (reported as extra_MB); the longest dated monthly loan
// with a rate change, shown by year; and saving its rows.

#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/limits.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/look.h"
#include "runtime/ui/qt_dialogs.h"

#include <QApplication>
#include <QPixmap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// What the heap holds, the large blocks malloc maps by themselves included.
double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void BM_OpenLongestScheduleWindow(benchmark::State& state)
{
    runtime::QtDialogs dialogs(rivokal::standardWords()); // no box opens
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::BoxWindow form9(rivokal::Form9, policy);
    form9.show();
    benchmark::DoNotOptimize(form9.grab());
    double extra = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        rivokal::ScheduleWindow window(rivokal::ScheduleTerms{0.01, runtime::longestTerm, 1000000}, policy);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        extra = heapMegabytes() - before;
    }
    state.counters["extra_MB"] = extra;
}

BENCHMARK(BM_OpenLongestScheduleWindow)->Unit(benchmark::kMillisecond);

// The longest monthly loan that has due dates, 3,599 rows from 1/1/1900 (the 3,600th would fall due in
// 2200), at 4.25 % a year and 5 % from row 1,800: the window opened, switched to «Ανά έτος» and painted.
void BM_OpenDatedScheduleWindowByYear(benchmark::State& state)
{
    runtime::QtDialogs dialogs(rivokal::standardWords()); // no box opens
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::ScheduleTerms loan{4.25, runtime::monthsOfDates - 1, 1000000};
    loan.rateUnit = rivokal::RateUnit::YearlyNominal;
    loan.rateChanges = {{1800, 5}};
    loan.disbursement = runtime::firstDate;
    for (auto _ : state) {
        rivokal::ScheduleWindow window(loan, policy);
        window.findChild<QRadioButton*>(QStringLiteral("Option4(1)"))->click();
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

BENCHMARK(BM_OpenDatedScheduleWindowByYear)->Unit(benchmark::kMillisecond);

// Saving those rows: as CSV (argument 0) and as 608 PDF pages (argument 1).
void BM_SaveLongestSchedule(benchmark::State& state)
{
    const rivokal::ScheduleReport report = rivokal::scheduleReport({0.01, runtime::longestTerm, 1000000});
    const QTemporaryDir folder;
    const QString path = folder.filePath(state.range(0) == 0 ? "schedule.csv" : "schedule.pdf");
    for (auto _ : state) {
        if (!rivokal::saveTo(path, rivokal::schedulePrintable(report))) {
            state.SkipWithError("cannot write the file");
        }
    }
}

BENCHMARK(BM_SaveLongestSchedule)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    runtime::installLookAndFeel();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
