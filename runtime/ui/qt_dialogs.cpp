#include "runtime/ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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

QtDialogs::QtDialogs(ButtonCaptions captions) : m_captions(std::move(captions)) {}

void QtDialogs::message(const QString& prompt, MessageStyle style, const QString& title)
{
    QMessageBox box(style == MessageStyle::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    prompt, QMessageBox::NoButton, activeWindow());
    QPushButton* ok = box.addButton(m_captions.ok, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title)
{
    QInputDialog box(activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    box.setOkButtonText(m_captions.ok);
    box.setCancelButtonText(m_captions.cancel);
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

void QtDialogs::showModally(QDialog& window)
{
    window.exec();
}

} // namespace runtime
