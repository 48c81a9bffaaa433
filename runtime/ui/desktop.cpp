#include "runtime/ui/desktop.h"

#include <QIcon>

namespace runtime {

void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) {
        qputenv("NO_AT_BRIDGE", "1");
    }
}

void present(const DesktopEntry& entry, QTranslator& translator)
{
    QGuiApplication::setDesktopFileName(entry.name);
    QCoreApplication::setApplicationName(entry.windowClass);
    QApplication::setWindowIcon(QIcon(entry.icon));
    if (!entry.translation.isEmpty() && translator.load(entry.translation)) {
        QCoreApplication::installTranslator(&translator);
    }
}

DesktopApplication::DesktopApplication(int& argc, char** argv, const DesktopEntry& entry)
    : m_application(argc, argv)
{
    present(entry, m_translator);
}

} // namespace runtime
