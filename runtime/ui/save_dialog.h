#pragma once

#include "runtime/ui/dialogs.h"

#include <QFileDialog>

namespace runtime {

// The name a save dialog gives back for what the user typed with a kind chosen: blanks at its end go,
// an ending of a kind offered chooses that kind (whatever the filter), and any other name gets the
// chosen kind's ending: "report.xlsx" becomes "report.xlsx.csv".
QString nameOfKind(const QString& typed, const std::vector<FileKind>& kinds, std::size_t chosen);

// The folder a save dialog opens in: the user's documents folder where there is one, else home.
QString startFolder();

// Qt's save dialog (not the desktop's: it takes the program's palette and its translation) with the
// rules of nameOfKind: the name is settled before the dialog asks whether to replace a file, so the
// question is about the file that will be written. Changing the filter swaps a known ending in the
// name field.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent,
               const QString& title,
               std::vector<FileKind> kinds,
               const QString& proposedName,
               const QString& cancel);

    // The path chosen; nullopt when the user cancels.
    std::optional<QString> ask();
    // Saving settles the name first.
    void accept() override;

private:
    std::size_t chosenKind() const;
    void swapEnding(const QString& filter);

    std::vector<FileKind> m_kinds;
    QStringList m_filters;
    QString m_nameBeforeFilter;
};

} // namespace runtime
