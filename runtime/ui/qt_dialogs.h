#pragma once

#include "runtime/ui/dialogs.h"

namespace runtime {

// The captions of the box buttons, in the script of the program's own texts.
struct ButtonCaptions {
    QString ok;
    QString cancel;
};

// The Dialogs of a running program: message boxes, input boxes and modal windows of Qt.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(ButtonCaptions captions);

    void message(const QString& prompt, MessageStyle style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    void showModally(QDialog& window) override;
    std::optional<QString> saveFileName(const QString& title, const std::vector<FileKind>& kinds) override;
    bool setUpPrinter(QPrinter& printer) override;

private:
    ButtonCaptions m_captions;
};

} // namespace runtime
