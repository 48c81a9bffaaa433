/*
 * Carries a report from the user's choice in a dialog to a file or a printer, and turns what goes
 * wrong into message boxes. The writers hand back an optional failure instead of showing it, so
 * the wording and title of the box are settled here. The wait cursor lives in a scope of its own
 * around the slow work, which ends before a box for that failure opens.
 */
#include "rivokal/schedule/schedule_saving.h"

#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_pages.h"
#include "rivokal/window/write_failure_text.h"
#include "runtime/ui/dialogs.h"

#include <QCursor>
#include <QGuiApplication>

namespace rivokal {
namespace {

// Laying the longest schedules out on pages takes seconds: the wait cursor says so meanwhile.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would restore once more than was set and
    // take away a cursor set elsewhere.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void sayWhyNot(runtime::Dialogs& dialogs,
               const QString& path,
               const runtime::WriteFailure& failure,
               const QString& title)
{
    dialogs.message(notWrittenText(path, failure), runtime::MessageStyle::Critical, title);
}

} // namespace

void saveScheduleAs(runtime::Dialogs& dialogs, const ScheduleReport& report)
{
    const std::optional<QString> path = dialogs.saveFileName(
        "Αποθήκευση", {{"Αρχείο CSV", "csv"}, {"Αρχείο PDF", "pdf"}}, "Πίνακας εξόφλησης");
    if (!path) {
        return;
    }
    // The lambda gives the cursor a scope that closes on return, so the box below comes up without
    // the wait cursor.
    const std::optional<runtime::WriteFailure> failure = [&] {
        const WaitCursor busy;
        return saveSchedule(*path, report);
    }();
    if (failure) {
        sayWhyNot(dialogs, *path, *failure, "Αποθήκευση");
    }
}

void printSchedule(runtime::Dialogs& dialogs, const ScheduleReport& report)
{
    const runtime::Printout printout{
        "Πίνακας εξόφλησης",
        // Printing to a file writes the same PDF through the one writer, so a cut file is never left.
        [&](const QString& file, const QPageLayout& page, int resolution) {
            const std::optional<runtime::WriteFailure> failure = [&] {
                const WaitCursor busy;
                return runtime::writeWholeFile(file, schedulePdf(report, page, resolution));
            }();
            if (failure) {
                sayWhyNot(dialogs, file, *failure, "Εκτύπωση");
            }
        },
        [&](QPagedPaintDevice& printer) {
            const WaitCursor busy;
            paintSchedulePages(printer, report);
        },
        [&](const QString& file, const runtime::WriteFailure& refusal) {
            sayWhyNot(dialogs, file, refusal, "Εκτύπωση");
        }};
    // Failures of a file get their box in the callbacks above; this result is the one left to
    // report here.
    if (dialogs.print(printout) == runtime::PrintResult::PrinterFailed) {
        dialogs.message("Δεν είναι δυνατή η εκτύπωση", runtime::MessageStyle::Critical, "Εκτύπωση");
    }
}

} // namespace rivokal
