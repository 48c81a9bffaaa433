#include "runtime/ui/qt_dialogs.h"

#include "runtime/ui/copyable_text.h"
#include "runtime/ui/focus_frame.h"
#include "runtime/ui/palette.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QShortcut>
#include <limits>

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

} // namespace

QtDialogs::QtDialogs(StandardWords words) : m_words(std::move(words)) {}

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
        makeCopyable(*text, m_words.copy);
        QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated, text,
                         [text] { copyText(*text); });
    }
    box.exec();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title)
{
    QInputDialog box(activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    // Whatever is typed or pasted is kept whole, so the number check sees all of it.
    box.findChild<QLineEdit*>()->setMaxLength(std::numeric_limits<int>::max());
    box.setOkButtonText(m_words.ok);
    box.setCancelButtonText(m_words.cancel);
    box.setPalette(fixedPalette());
    ringFocus(box);
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

void QtDialogs::showModally(QDialog& window)
{
    window.exec();
}

std::optional<QString> QtDialogs::saveFileName(const QString& title, const std::vector<FileKind>& kinds)
{
    // Qt's own dialog, not the desktop's: it takes the program's palette and its captions.
    QFileDialog dialog(activeWindow(), title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, title);
    dialog.setLabelText(QFileDialog::Reject, m_words.cancel);
    QStringList filters;
    for (const FileKind& kind : kinds) {
        filters << kind.caption + QStringLiteral(" (*.") + kind.suffix + u')';
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(kinds.front().suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(kinds.at(static_cast<std::size_t>(filters.indexOf(filter))).suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

bool QtDialogs::setUpPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace runtime
