// Renders every window design of both programs to a PNG file, so that anyone can see every window
// without clicking through the programs: form_gallery <folder>
#include "rivokal/composition_root.h"
#include "runtime/ui/form.h"
#include "runtime/ui/look.h"
#include "tarvelon/form1_design.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace {

bool render(const runtime::WindowDesign& design, const QString& program, const QDir& folder)
{
    QWidget window;
    const runtime::Form form(window, design);
    window.show();
    const QString path = folder.filePath(program + u'_' + design.name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "form_gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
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
    rendered = render(tarvelon::form1Design(), QStringLiteral("tarvelon"), folder) && rendered;
    return rendered ? 0 : 1;
}
