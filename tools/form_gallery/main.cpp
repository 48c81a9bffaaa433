// Renders every window design of both programs to a PNG file, so that anyone can see every window
// without clicking through the programs: form_gallery <folder>
#include "rivokal/composition_root.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/numbers/signs.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/form.h"
#include "runtime/ui/look.h"
#include "runtime/ui/qt_dialogs.h"
#include "tarvelon/form1_design.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

// Paths of written pictures go to standard output and errors to standard error, so the output can
// serve as a plain list of files.
bool save(QWidget& window, const QString& name, const QDir& folder)
{
    // Showing the window makes Qt polish it and deliver its show event before the picture is
    // taken.
    window.show();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    // No format is passed, so Qt picks it from the file's suffix.
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "form_gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Draws the bare design on a plain widget, with no click policy or sample values involved.
bool render(const runtime::WindowDesign& design, const QString& program, const QDir& folder)
{
    QWidget window;
    const runtime::Form form(window, design);
    return save(window, program + u'_' + design.name, folder);
}

// Every window of the program's list filled with each of the samples its row carries.
bool renderFilledWindows(const QDir& folder)
{
    // Both are declared ahead of the loop so that they outlive the windows opened with the policy.
    runtime::QtDialogs dialogs(rivokal::standardWords());
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    bool rendered = true;
    for (const rivokal::ProgramWindow& row : rivokal::windows()) {
        const runtime::WindowDesign design = row.design();
        for (const rivokal::Sample& sample : row.samples) {
            // A new window for each sample keeps the values of one from lingering in the next
            // picture.
            const std::unique_ptr<QDialog> window = row.openWindow(policy);
            const QString name =
                QStringLiteral("rivokal_%1_%2").arg(design.name, QString::fromUtf8(sample.name));
            if (!rivokal::fill(*window, design, sample)) {
                std::fprintf(stderr, "form_gallery: %s names a control its window lacks\n", qPrintable(name));
                rendered = false;
                continue;
            }
            // save() stands left of && so that it still runs after an earlier failure; the other
            // way round, one failure would skip the remaining pictures.
            rendered = save(*window, name, folder) && rendered;
        }
    }
    return rendered;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which loads the platform plugin when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Checked after QApplication has taken out the arguments Qt itself understands, such as
    // -platform.
    if (argc != 2) {
        std::fprintf(stderr, "usage: form_gallery <folder>\n");
        return 2;
    }
    runtime::installLookAndFeel();
    // Numbers as the programs show them on this desktop.
    runtime::followNumericLocale();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with its missing parents and also succeeds when it already exists.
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
    // One failed picture is enough for exit code 1, though the others have been written by then.
    return rendered ? 0 : 1;
}
