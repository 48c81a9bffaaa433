#include "rivokal/schedule/schedule_saving.h"

#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_pages.h"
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
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Why the file was not written, in the user's words; the system's for the rare causes.
QString reasonOf(const runtime::WriteFailure& failure)
{
    using runtime::WriteFault;
    const QString onlyFiles = QStringLiteral("· αντικαθίστανται μόνο αρχεία.");
    switch (failure.fault) {
    case WriteFault::NoSpace:
        return "Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο.";
    case WriteFault::Quota:
        return "Εξαντλήθηκε ο χώρος που σας αναλογεί στον δίσκο.";
    case WriteFault::TooLarge:
        return "Το αρχείο ξεπερνά το μεγαλύτερο μέγεθος αρχείου που σας επιτρέπεται.";
    case WriteFault::NoPermission:
        return "Δεν έχετε δικαίωμα εγγραφής σε αυτό το αρχείο ή στον φάκελό του.";
    case WriteFault::ReadOnly:
        return "Ο δίσκος επιτρέπει μόνο ανάγνωση.";
    case WriteFault::NoFolder:
        return "Ο φάκελος δεν υπάρχει.";
    case WriteFault::Folder:
        return "Το όνομα είναι φακέλου, όχι αρχείου" + onlyFiles;
    case WriteFault::Device:
        return "Το όνομα είναι συσκευής, όχι αρχείου" + onlyFiles;
    case WriteFault::Fifo:
        return "Το όνομα είναι σωλήνωσης (FIFO), όχι αρχείου" + onlyFiles;
    case WriteFault::Socket:
        return "Το όνομα είναι υποδοχής (socket), όχι αρχείου" + onlyFiles;
    case WriteFault::DanglingLink:
        return "Ο συμβολικός σύνδεσμος δείχνει σε αρχείο που δεν υπάρχει.";
    case WriteFault::LinkLoop:
        return "Οι συμβολικοί σύνδεσμοι του ονόματος κάνουν κύκλο.";
    case WriteFault::UndecodableName:
        return "Το όνομα έχει χαρακτήρες που δεν διαβάζονται· δώστε άλλο όνομα.";
    case WriteFault::Other:
        break;
    }
    return failure.systemText;
}

void sayWhyNot(runtime::Dialogs& dialogs,
               const QString& path,
               const runtime::WriteFailure& failure,
               const QString& title)
{
    dialogs.message("Δεν είναι δυνατή η αποθήκευση στο αρχείο " + path + "\n" + reasonOf(failure),
                    runtime::MessageStyle::Critical, title);
}

} // namespace

void saveScheduleAs(runtime::Dialogs& dialogs, const ScheduleReport& report)
{
    const std::optional<QString> path = dialogs.saveFileName(
        "Αποθήκευση", {{"Αρχείο CSV", "csv"}, {"Αρχείο PDF", "pdf"}}, "Πίνακας εξόφλησης");
    if (!path) {
        return;
    }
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
    if (dialogs.print(printout) == runtime::PrintResult::PrinterFailed) {
        dialogs.message("Δεν είναι δυνατή η εκτύπωση", runtime::MessageStyle::Critical, "Εκτύπωση");
    }
}

} // namespace rivokal
