/*
 * Applies a desktop entry to the running application and then reads the result back from Qt's
 * application-wide settings and from two freshly made windows. After that it compares the entry
 * with the .desktop file of the same name. Problems are gathered rather than ending the check,
 * except that a file which cannot be opened leaves nothing to compare.
 */
#include "runtime/testing/desktop_check.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <initializer_list>

namespace runtime::testing {

std::vector<std::string> presentedProblems(const DesktopEntry& entry, const QString& packaging)
{
    QTranslator translator;
    present(entry, translator);
    std::vector<std::string> problems;
    if (QApplication::windowIcon().pixmap(32).isNull()) {
        problems.push_back("the program's icon does not draw");
    }
    const QMessageBox box;
    const QDialog window;
    for (const QWidget* shown : std::initializer_list<const QWidget*>{&box, &window}) {
        // A window with no icon of its own reports the application's, and copies of one icon share
        // a cache key, so equal keys mean the icon was inherited.
        if (shown->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey()) {
            problems.push_back(std::string(shown->metaObject()->className()) + " carries another icon");
        }
    }
    if (QGuiApplication::desktopFileName() != entry.name) {
        problems.push_back("app id " + QGuiApplication::desktopFileName().toStdString());
    }
    if (QCoreApplication::applicationName() != entry.windowClass) {
        problems.push_back("window class " + QCoreApplication::applicationName().toStdString());
    }

    QFile file(packaging + u'/' + entry.name + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::ReadOnly)) {
        problems.push_back("no desktop entry " + file.fileName().toStdString());
        return problems;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line :
         {QStringLiteral("Icon=") + entry.name, QStringLiteral("StartupWMClass=") + entry.windowClass}) {
        // Whole lines are compared, so extra blanks or a longer value count as lacking.
        if (!lines.contains(line)) {
            problems.push_back("the desktop entry lacks " + line.toStdString());
        }
    }
    return problems;
}

} // namespace runtime::testing
