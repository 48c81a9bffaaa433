#include "runtime/ui/text_limit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <limits>

namespace runtime {
namespace {

// Text on its way into the box: how long it is, and whether it takes the place of the selection.
struct Entering {
    qsizetype length;
    bool replacesSelection;
};

class TextLimit : public QObject {
public:
    TextLimit(QLineEdit& box, std::function<void()> refused)
        : QObject(&box), m_box(box), m_refused(std::move(refused)), m_kept(box.text())
    {
        box.setMaxLength(std::numeric_limits<int>::max()); // Qt's own limit cuts a text silently
        box.installEventFilter(this);
        // The text box of an editable list takes its keys and input methods from the list, which holds
        // the focus for it and hands them on past the box's own filters.
        if (QWidget* keys = box.focusProxy()) {
            keys->installEventFilter(this);
        }
        connect(&box, &QLineEdit::textChanged, this, &TextLimit::keepOrUndo);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu && watched == &m_box) {
            showMenu(static_cast<const QContextMenuEvent&>(*event).globalPos());
            return true;
        }
        const std::optional<Entering> entering = enteringBy(*event);
        if (entering && !fits(*entering)) {
            refuse();
            return true;
        }
        return false;
    }

private:
    std::optional<Entering> enteringBy(const QEvent& event) const
    {
        switch (event.type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (key.matches(QKeySequence::Paste)) {
                return Entering{QApplication::clipboard()->text().size(), true};
            }
            return Entering{key.text().size(), true};
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
                QApplication::clipboard()->supportsSelection()) {
                return Entering{QApplication::clipboard()->text(QClipboard::Selection).size(), false};
            }
            return std::nullopt;
        case QEvent::Drop: {
            const auto& drop = static_cast<const QDropEvent&>(event);
            if (drop.source() == &m_box || !drop.mimeData()) {
                return std::nullopt; // moving text inside the box adds none
            }
            return Entering{drop.mimeData()->text().size(), false};
        }
        case QEvent::InputMethod:
            return Entering{static_cast<const QInputMethodEvent&>(event).commitString().size(), true};
        default:
            return std::nullopt;
        }
    }

    bool fits(const Entering& entering) const
    {
        const qsizetype staying =
            m_box.text().size() - (entering.replacesSelection ? m_box.selectedText().size() : 0);
        return staying + entering.length <= textLimit;
    }

    // The menu's paste, found by its caption as the box words it (its actions have no names).
    static QAction* pasteIn(const QMenu& menu)
    {
        const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu.actions()) {
            if (action->text().section(u'\t', 0, 0) == caption) {
                return action;
            }
        }
        return nullptr;
    }

    // The box's own menu, whose paste measures the clipboard first as Ctrl+V does.
    void showMenu(const QPoint& where)
    {
        QMenu* menu = m_box.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* paste = pasteIn(*menu)) {
            disconnect(paste, &QAction::triggered, &m_box, nullptr);
            connect(paste, &QAction::triggered, this, [this] {
                if (fits({QApplication::clipboard()->text().size(), true})) {
                    m_box.paste();
                } else {
                    refuse();
                }
            });
        }
        menu->popup(where);
    }

    // Text set whole (as an accessibility tool sets it) is only seen once it is in the box.
    void keepOrUndo(const QString& text)
    {
        if (text.size() <= textLimit) {
            m_kept = text;
            return;
        }
        m_box.setText(m_kept);
        refuse();
    }

    void refuse()
    {
        QTimer::singleShot(0, this, [this] { m_refused(); });
    }

    QLineEdit& m_box;
    std::function<void()> m_refused;
    QString m_kept; // the text before the last change, to return to
};

} // namespace

void limitText(QLineEdit& box, std::function<void()> refused)
{
    new TextLimit(box, std::move(refused));
}

} // namespace runtime
