#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

namespace runtime {

// How a program meets the desktop: the name of its desktop entry (its app id), the window class the
// entry's StartupWMClass names, its icon built in as a resource, and the resource of its own
// translation of Qt's texts (empty for none).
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
// calls exec().
class DesktopApplication {
public:
    DesktopApplication(int& argc, char** argv, const DesktopEntry& entry);
    int exec() { return QApplication::exec(); }

private:
    struct Environment {
        Environment() { prepareEnvironment(); }
    };
    Environment m_environment; // first: it must be set before QApplication starts Qt
    QApplication m_application;
    QTranslator m_translator;
};

} // namespace runtime
