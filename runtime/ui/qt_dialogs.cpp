#include "runtime/ui/qt_dialogs.h"

#include "runtime/ui/copyable_text.h"
#include "runtime/ui/focus_frame.h"
#include "runtime/ui/keyboard.h"
#include "runtime/ui/palette.h"
#include "runtime/ui/save_dialog.h"
#include "runtime/ui/text_limit.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace runtime {
namespace {

// Boxes open over the window the user is working in.
QWidget* activeWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

// A new input box: what every question shares, set once.
QInputDialog* makeInputBox(QWidget* window, QtDialogs& dialogs, const StandardWords& words)
{
    auto* box = new QInputDialog(window);
    box->setObjectName(QStringLiteral("InputBox"));
    box->setOkButtonText(words.ok);
    box->setCancelButtonText(words.cancel);
    // Whatever is typed or pasted is kept whole, so the number check sees all of it, up to the limit
    // beyond which a text is refused whole.
    limitText(*box->findChild<QLineEdit*>(), [&dialogs, box, words] {
        dialogs.message(words.tooLong, words.refusalStyle, box->windowTitle());
    });
    typeDecimalSignOnKeypad(*box->findChild<QLineEdit*>());
    box->setPalette(fixedPalette());
    ringFocus(*box);
    return box;
}

} // namespace

QtDialogs::QtDialogs(StandardWords words, PrintFunction* print) : m_words(std::move(words)), m_print(print) {}

void QtDialogs::message(const QString& prompt, MessageStyle style, const QString& title)
{
    QMessageBox box(style == MessageStyle::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    prompt, QMessageBox::NoButton, activeWindow());
    QPushButton* ok = box.addButton(m_words.ok, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setPalette(fixedPalette());
    ringFocus(box);
    // A result shown in a box can be taken away: its text selects, and Ctrl+C copies it wherever the
    // focus is in the box (on OK, or on the text).
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        makeCopyable(*text, m_words.copy, m_words.copyNumber);
        QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated, text,
                         [text] { copyText(*text); });
    }
    box.exec();
}

// Every question asked over a window reuses that window's one input box, which goes with the
// window: a box made and destroyed per question costs memory that Qt's X11 platform never gives back
// once the box is answered from the keyboard (about 5 KB a box), which a long list of payments would
// pile up.
QInputDialog& QtDialogs::inputBoxOver(QWidget* window)
{
    if (!window) {
        if (!m_inputBox) {
            m_inputBox.reset(makeInputBox(nullptr, *this, m_words));
        }
        return *m_inputBox;
    }
    if (auto* kept =
            window->findChild<QInputDialog*>(QStringLiteral("InputBox"), Qt::FindDirectChildrenOnly)) {
        return *kept;
    }
    return *makeInputBox(window, *this, m_words);
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title)
{
    QInputDialog& box = inputBoxOver(activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    box.adjustSize();
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

void QtDialogs::showModally(QDialog& window)
{
    window.exec();
}

std::optional<QString>
QtDialogs::saveFileName(const QString& title, const std::vector<FileKind>& kinds, const QString& proposedName)
{
    SaveDialog dialog(activeWindow(), title, kinds, proposedName, m_words.cancel);
    return dialog.ask();
}

PrintResult QtDialogs::print(const Printout& printout)
{
    return m_print ? m_print(printout, activeWindow()) : PrintResult::Cancelled;
}

} // namespace runtime
