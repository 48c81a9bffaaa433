#pragma once

#include "runtime/ui/dialogs.h"

#include <QInputDialog>
#include <memory>

namespace runtime {

// The words of what the run time shows beside a program's own texts, in the script of those texts:
// the buttons of its boxes and the entries that copy a shown text and the number it shows.
struct StandardWords {
    QString ok;
    QString cancel;
    QString copy;
    QString copyNumber;
    QString tooLong; // a text refused for its length, see limitText
    MessageStyle refusalStyle;
};

// How a program prints: Qt's print dialog (print_dialog.h) in a program that prints.
using PrintFunction = PrintResult(const Printout& printout, QWidget* over);

// The Dialogs of a running program: message boxes, input boxes and modal windows of Qt, and the print
// dialog of a program that prints; in one that never prints, and gives none, a print ends as cancelled.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(StandardWords words, PrintFunction* print = nullptr);

    void message(const QString& prompt, MessageStyle style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    void showModally(QDialog& window) override;
    std::optional<QString> saveFileName(const QString& title,
                                        const std::vector<FileKind>& kinds,
                                        const QString& proposedName) override;
    PrintResult print(const Printout& printout) override;

private:
    QInputDialog& inputBoxOver(QWidget* window);

    StandardWords m_words;
    PrintFunction* m_print;
    std::unique_ptr<QInputDialog> m_inputBox; // for a question asked while no window is active
};

} // namespace runtime
