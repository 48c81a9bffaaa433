/*
 * Answers F1 anywhere in the program through an event filter on the application object. A key
 * press leads from the widget it was meant for to that widget's window, from the window's object
 * name to a file name, and from there to a modal list of the file's lines. The map of names is
 * fetched at the first F1 and kept, so later changes to its source are not seen. The application
 * object must exist before a desk is built.
 */
#include "rivokal/help/help_desk.h"

#include "rivokal/help/help_file.h"
#include "rivokal/help/help_window.h"
#include "runtime/ui/click_policy.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rivokal {
namespace {

bool isF1(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    // The keypad flag is ignored; F1 with Shift, Ctrl or Alt is left to others.
    return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

HelpDesk::HelpDesk(QString directory, HelpFilesOf files, const runtime::ClickPolicy& policy)
    : m_directory(std::move(directory)), m_filesOf(std::move(files)), m_policy(policy)
{
    // Every key press passes here first, whichever window and box it is meant for.
    QCoreApplication::instance()->installEventFilter(this);
}

std::optional<QStringList> HelpDesk::lines(const QString& file) const
{
    const std::variant<QStringList, HelpFileProblem> read = readHelpLines(m_directory + u'/' + file);
    if (const HelpFileProblem* problem = std::get_if<HelpFileProblem>(&read)) {
        // Every problem other than a missing file is said as unreadable, one that is too large
        // included.
        const QString said = *problem == HelpFileProblem::Missing
                                 ? QStringLiteral("Δεν βρέθηκε το αρχείο βοήθειας ")
                                 : QStringLiteral("Δεν είναι δυνατή η ανάγνωση του αρχείου βοήθειας ");
        m_policy.dialogs().message(said + file, runtime::MessageStyle::Critical, QStringLiteral("Βοήθεια"));
        return std::nullopt;
    }
    return std::get<QStringList>(read);
}

void HelpDesk::show(const QString& file) const
{
    if (const std::optional<QStringList> help = lines(file)) {
        HelpWindow window(*help);
        m_policy.dialogs().showModally(window);
    }
}

// The window's help file, or else the one of the window it stands over: an input box or a message box
// asks for its window.
QString HelpDesk::helpFileOf(const QWidget* window) const
{
    if (!m_files) {
        m_files = m_filesOf();
    }
    // Climbs from window to window, not widget to widget: a parent may be a mere box, so its
    // window() is taken. Ends with null at a window without a parent.
    for (; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        const QString file = m_files->value(window->objectName());
        if (!file.isEmpty()) {
            return file;
        }
    }
    return {};
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event)
{
    // Key events also pass through objects that are not widgets, such as a QWindow; they go on
    // untouched, which also makes the cast below valid.
    if (!watched->isWidgetType() || !isF1(*event)) {
        return false;
    }
    const QString file = helpFileOf(static_cast<QWidget*>(watched)->window());
    if (file.isEmpty()) {
        return false;
    }
    m_policy.guard([&] { show(file); });
    return true;
}

} // namespace rivokal
