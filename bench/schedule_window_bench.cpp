// Opening the schedule window of the longest loan, 32,767 rows, over Form9: the time until it is
// painted, and the heap it holds beyond Form9's (reported as extra_MB); and saving its rows.

#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/look.h"
#include "runtime/ui/qt_dialogs.h"

#include <QApplication>
#include <QPixmap>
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

void BM_OpenScheduleWindow32767(benchmark::State& state)
{
    runtime::QtDialogs dialogs(rivokal::standardWords()); // no box opens
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::BoxWindow form9(rivokal::Form9, policy);
    form9.show();
    benchmark::DoNotOptimize(form9.grab());
    double extra = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        rivokal::ScheduleWindow window(rivokal::ScheduleTerms{0.01, 32767, 1000000}, policy);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        extra = heapMegabytes() - before;
    }
    state.counters["extra_MB"] = extra;
}

BENCHMARK(BM_OpenScheduleWindow32767)->Unit(benchmark::kMillisecond);

// Saving those rows: as CSV (argument 0) and as 608 PDF pages (argument 1).
void BM_SaveSchedule32767(benchmark::State& state)
{
    const rivokal::ScheduleReport report = rivokal::scheduleReport({0.01, 32767, 1000000});
    const QTemporaryDir folder;
    const QString path = folder.filePath(state.range(0) == 0 ? "schedule.csv" : "schedule.pdf");
    for (auto _ : state) {
        if (!rivokal::saveSchedule(path, report)) {
            state.SkipWithError("cannot write the file");
        }
    }
}

BENCHMARK(BM_SaveSchedule32767)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
