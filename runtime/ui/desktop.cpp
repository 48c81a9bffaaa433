#include "runtime/ui/desktop.h"

#include "runtime/numbers/signs.h"
#include "runtime/ui/icon_pixels.h"

#include <QResource>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace runtime {
namespace {

// A message of Qt's, kept with its context; Qt's file, function and category names are literals.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Globals, because Qt's message handler is a plain function with no argument for state.
QByteArray startingProgram;
std::vector<HeldMessage> heldMessages;
QtMessageHandler passedOn = nullptr;

void holdWhileQtStarts(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt would abort next; nothing of the program has started that an exit could lose.
        std::fprintf(stderr, "%s: cannot open a display\n", startingProgram.constData());
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DesktopApplication::QtStart::QtStart(const QString& programName)
{
    startingProgram = programName.toLocal8Bit();
    passedOn = qInstallMessageHandler(holdWhileQtStarts);
}

void DesktopApplication::QtStart::started()
{
    // Restored before the replay: qt_message_output calls the installed handler, which would
    // otherwise append to heldMessages during the loop.
    qInstallMessageHandler(passedOn);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

void prepareEnvironment()
{
    // A variable set to an empty value also counts as set and is kept.
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) {
        qputenv("NO_AT_BRIDGE", "1");
    }
}

void present(const DesktopEntry& entry, QTranslator& translator)
{
    QGuiApplication::setDesktopFileName(entry.name);
    QCoreApplication::setApplicationName(entry.windowClass);
    QApplication::setWindowIcon(iconFromPixels(QResource(entry.icon).uncompressedData()));
    // If loading fails, no translator is installed and startup continues.
    if (!entry.translation.isEmpty() && translator.load(entry.translation)) {
        QCoreApplication::installTranslator(&translator);
    }
}

DesktopApplication::DesktopApplication(const char* programPath, const DesktopEntry& entry)
    : m_programPath(programPath ? QByteArray(programPath) : entry.windowClass.toLocal8Bit()),
      m_argv{m_programPath.data(), nullptr}, m_start(entry.windowClass), m_application(m_argc, m_argv.data())
{
    m_start.started();
    // Numbers follow the desktop's numeric locale, whatever language its messages are in.
    followNumericLocale();
    present(entry, m_translator);
}

} // namespace runtime
