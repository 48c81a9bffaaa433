#include "rivokal/schedule/schedule_saving.h"

#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_pages.h"
#include "runtime/ui/dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>

namespace rivokal {
namespace {

// Laying the longest schedules out on pages takes seconds: the wait cursor says so meanwhile.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void saveScheduleAs(runtime::Dialogs& dialogs, const ScheduleReport& report)
{
    const std::optional<QString> path =
        dialogs.saveFileName("Αποθήκευση", {{"Αρχείο CSV", "csv"}, {"Αρχείο PDF", "pdf"}});
    if (!path) {
        return;
    }
    const bool saved = [&] {
        const WaitCursor busy;
        return saveSchedule(*path, report);
    }();
    if (!saved) {
        dialogs.message("Δεν είναι δυνατή η αποθήκευση στο αρχείο " + *path, runtime::MessageStyle::Critical,
                        "Αποθήκευση");
    }
}

void printSchedule(runtime::Dialogs& dialogs, const ScheduleReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Πίνακας εξόφλησης");
    if (!dialogs.setUpPrinter(printer)) {
        return;
    }
    {
        const WaitCursor busy;
        paintSchedulePages(printer, report);
    }
    if (printer.printerState() == QPrinter::Error) {
        dialogs.message("Δεν είναι δυνατή η εκτύπωση", runtime::MessageStyle::Critical, "Εκτύπωση");
    }
}

} // namespace rivokal
