/*
 * Gives a plain label copying by keyboard and context menu through an event filter, so no label
 * subclass is needed. The filter handles a key in two steps: it first claims the key from the
 * window's shortcuts, then acts on the key press that follows. Keyboard and menu share copyText(),
 * which decides between the selection and the whole text.
 */
#include "runtime/ui/copyable_text.h"

#include "runtime/numbers/numbers.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace runtime {
namespace {

enum class Command { None, Copy, SelectAll };

Command commandOf(const QEvent& event)
{
    // The cast holds because the filter calls this for ShortcutOverride and KeyPress alone, and Qt
    // sends both as QKeyEvent.
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.matches(QKeySequence::Copy)) {
        return Command::Copy;
    }
    if (key.matches(QKeySequence::SelectAll)) {
        return Command::SelectAll;
    }
    return Command::None;
}

// The label is the parent and so owns the filter: it is deleted with the label, and the reference
// it keeps stays valid for its working life.
class CopyableText : public QObject {
public:
    CopyableText(QLabel& label, const QString& copyCaption, const QString& copyNumberCaption)
        : QObject(&label), m_label(label), m_copyCaption(copyCaption), m_copyNumberCaption(copyNumberCaption)
    {
        label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label.setFocusPolicy(Qt::ClickFocus);
        label.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Ctrl+C and Ctrl+A belong to the text that has the focus, not to a shortcut of its window.
            if (commandOf(*event) != Command::None) {
                // Accepting this event makes Qt deliver the key as an ordinary KeyPress to the
                // label instead of firing a shortcut; without it the case below might not be
                // reached.
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            switch (commandOf(*event)) {
            case Command::Copy:
                copyText(m_label);
                return true;
            case Command::SelectAll:
                m_label.setSelection(0, static_cast<int>(m_label.text().size()));
                return true;
            case Command::None:
                return false;
            }
            return false;
        case QEvent::ContextMenu:
            showMenu(static_cast<const QContextMenuEvent&>(*event).globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    // Opened without waiting for it, so that nothing blocks while it is open.
    void showMenu(const QPoint& at)
    {
        auto* menu = new QMenu(&m_label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(m_copyCaption, &m_label, [this] { copyText(m_label); });
        // The number is captured by value when the menu opens, so a later change of the label does
        // not alter what is copied. The plain copy above reads the label when it is chosen.
        if (const QString number = lastNumberIn(m_label.text()); !number.isEmpty()) {
            menu->addAction(m_copyNumberCaption, &m_label,
                            [number] { QGuiApplication::clipboard()->setText(number); });
        }
        menu->popup(at);
    }

    QLabel& m_label;
    const QString m_copyCaption;
    const QString m_copyNumberCaption;
};

} // namespace

void makeCopyable(QLabel& label, const QString& copyCaption, const QString& copyNumberCaption)
{
    new CopyableText(label, copyCaption, copyNumberCaption);
}

void copyText(const QLabel& label)
{
    QGuiApplication::clipboard()->setText(label.hasSelectedText() ? label.selectedText() : label.text());
}

} // namespace runtime
