#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <array>

namespace runtime {

// How a program meets the desktop: the name of its desktop entry (its app id), the window class the
// entry's StartupWMClass names, the resource of its icon drawn at build time (icon_pixels.h), and
// the resource of its own translation of Qt's texts (empty for none).
struct DesktopEntry {
    QString name;
    QString windowClass;
    QString icon;
    QString translation;
};

// What a program sets for itself before Qt starts. NO_AT_BRIDGE=1, unless the user set it: under
// the GTK platform theme GTK would register a second accessible application for the process, one
// that never answers; Qt's own stays.
void prepareEnvironment();

// Ties the running application to its entry: app id, window class, the icon of every window and
// box, and the translation, which `translator` holds for as long as it lives.
void present(const DesktopEntry& entry, QTranslator& translator);

// A program's application, started for the desktop: main() makes one, builds its window and
// calls exec(). Qt is handed the program's path alone (`programPath`, argv[0], may be null): the
// programs read no command line, so Qt's own options (-reverse, -stylesheet, -platform ...) change
// nothing. With no display to open, the program says so in one line on standard error and ends with
// status 1. Its numbers are read and shown under the numeric locale (followNumericLocale of signs.h).
class DesktopApplication {
public:
    DesktopApplication(const char* programPath, const DesktopEntry& entry);
    int exec() { return QApplication::exec(); }

private:
    struct Environment {
        Environment() { prepareEnvironment(); }
    };
    // Holds Qt's messages while it starts: a fatal one (Qt cannot open a display or a platform)
    // becomes the program's one line and status 1; the others are passed on once Qt has started.
    class QtStart {
    public:
        explicit QtStart(const QString& programName);
        QtStart(const QtStart&) = delete;
        QtStart& operator=(const QtStart&) = delete;
        void started();
    };

    Environment m_environment; // first: it must be set before QApplication starts Qt
    QByteArray m_programPath;
    int m_argc = 1;
    std::array<char*, 2> m_argv;
    QtStart m_start;
    QApplication m_application;
    QTranslator m_translator;
};

} // namespace runtime
