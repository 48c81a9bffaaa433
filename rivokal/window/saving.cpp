/*
 * Takes a Printable from a click to a file or a printer. The buttons' handlers ask for it and pass
 * it to saveAs or print, which talk to the user through the dialogs. Both files and printouts to a
 * file end in writeWholeFile, with a PDF first painted in memory by pdfOf; a real printer is
 * painted on directly. Failures come back as values and are shown by sayWhyNot once the wait
 * cursor is gone.
 */
#include "rivokal/window/saving.h"

#include "rivokal/window/write_failure_text.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/dialogs.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QShortcut>

namespace rivokal {
namespace {

// Laying the longest tables out on pages takes seconds: the wait cursor says so meanwhile.
class WaitCursor {
public:
    // Override cursors form a stack: each one set here is taken off by the destructor, also when
    // an exception leaves the scope.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore twice for one cursor set.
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

// A second key for a button beside its mnemonic, which a button's own shortcut would replace.
void pressOn(QKeySequence::StandardKey key, QPushButton& button)
{
    // The shortcut belongs to the button and goes with it. animateClick does nothing on a disabled
    // button, so the key cannot save or print when the button itself could not.
    QObject::connect(new QShortcut(key, &button), &QShortcut::activated, &button,
                     [&button] { button.animateClick(); });
}

} // namespace

// Painted into memory, so that the file is written through the one writer that checks every byte.
QByteArray pdfOf(const Printable& printable, const QPageLayout& page, int resolution)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    // Page and resolution are set before painting, since the painter's code takes its width and
    // height from them.
    pdf.setPageLayout(page);
    pdf.setResolution(resolution);
    pdf.setTitle(printable.title);
    pdf.setCreator("Rivokal");
    // The PDF is complete only when the painter on it has ended, so `paint` must end its painter
    // before it returns; paintResultPages does so by holding it as a local.
    printable.paint(pdf);
    return bytes.data();
}

std::optional<runtime::WriteFailure> saveTo(const QString& path, const Printable& printable)
{
    // «a.pdf» and «a.PDF» become PDF; «a.csv» and a bare «a» become CSV.
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) {
        return runtime::writeWholeFile(path, printable.csv());
    }
    // The margins leave 180 of the 210 mm across, about 2126 dots at 300 dots per inch.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
    return runtime::writeWholeFile(path, pdfOf(printable, a4, 300));
}

void saveAs(runtime::Dialogs& dialogs, const Printable& printable)
{
    const std::optional<QString> path =
        dialogs.saveFileName("Αποθήκευση", {{"Αρχείο CSV", "csv"}, {"Αρχείο PDF", "pdf"}}, printable.title);
    if (!path) {
        return;
    }
    // The lambda ends the wait cursor's life before the failure's box opens; otherwise the user
    // would answer it under a wait cursor.
    const std::optional<runtime::WriteFailure> failure = [&] {
        const WaitCursor busy;
        return saveTo(*path, printable);
    }();
    if (failure) {
        sayWhyNot(dialogs, *path, *failure, "Αποθήκευση");
    }
}

void print(runtime::Dialogs& dialogs, const Printable& printable)
{
    // The callbacks refer to this function's arguments, so they may be called only until
    // dialogs.print returns.
    const runtime::Printout printout{
        printable.title,
        // Printing to a file writes the same PDF through the one writer, so a cut file is never left.
        [&](const QString& file, const QPageLayout& page, int resolution) {
            const std::optional<runtime::WriteFailure> failure = [&] {
                const WaitCursor busy;
                return runtime::writeWholeFile(file, pdfOf(printable, page, resolution));
            }();
            if (failure) {
                sayWhyNot(dialogs, file, *failure, "Εκτύπωση");
            }
        },
        [&](QPagedPaintDevice& printer) {
            const WaitCursor busy;
            printable.paint(printer);
        },
        [&](const QString& file, const runtime::WriteFailure& refusal) {
            sayWhyNot(dialogs, file, refusal, "Εκτύπωση");
        }};
    // Failures of a file have already had their box from the callbacks above, so only the
    // printer's is told here.
    if (dialogs.print(printout) == runtime::PrintResult::PrinterFailed) {
        dialogs.message("Δεν είναι δυνατή η εκτύπωση", runtime::MessageStyle::Critical, "Εκτύπωση");
    }
}

void offerSaveAndPrint(QPushButton& saveButton,
                       QPushButton& printButton,
                       const runtime::ClickPolicy& policy,
                       const std::function<Printable()>& printable)
{
    pressOn(QKeySequence::Save, saveButton);
    pressOn(QKeySequence::Print, printButton);
    // The handler holds its own copy of `printable` but only a reference to the policy, which must
    // outlive the buttons' clicks. `printable` is called inside the guard, so that a failure while
    // making it is handled there too.
    QObject::connect(&saveButton, &QPushButton::clicked, &saveButton, [&policy, printable] {
        policy.guard([&policy, &printable] { saveAs(policy.dialogs(), printable()); });
    });
    QObject::connect(&printButton, &QPushButton::clicked, &printButton, [&policy, printable] {
        policy.guard([&policy, &printable] { print(policy.dialogs(), printable()); });
    });
}

} // namespace rivokal
