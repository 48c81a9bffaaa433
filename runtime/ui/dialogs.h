#pragma once

#include "runtime/ui/printout.h"

#include <QString>
#include <optional>
#include <vector>

class QDialog;

namespace runtime {

// The styles of a message box, with the values the designs use: 0 shows no icon, 16 the stop icon.
enum class MessageStyle { Plain = 0, Critical = 16 };

// A kind of file a save dialog offers: its caption and its suffix, "csv".
struct FileKind {
    QString caption;
    QString suffix;
};

// Everything that blocks on the user goes through this seam, so that tests can script it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with an OK button only.
    virtual void message(const QString& prompt, MessageStyle style, const QString& title) = 0;
    // A modal input box with an empty field; nullopt when the user cancels (an empty OK gives "").
    virtual std::optional<QString> input(const QString& prompt, const QString& title) = 0;
    // Shows a window modally; returns once the window has been unloaded.
    virtual void showModally(QDialog& window) = 0;
    // A modal save dialog offering the kinds of file, the first chosen at opening, and proposing the
    // name with that kind's suffix. The path chosen, always ending in the suffix of a kind offered
    // (the one typed, else the chosen kind's is added); nullopt when the user cancels.
    virtual std::optional<QString>
    saveFileName(const QString& title, const std::vector<FileKind>& kinds, const QString& proposedName) = 0;
    // The print dialog, which sends the printout where the user chooses: to a PDF file or a printer.
    virtual PrintResult print(const Printout& printout) = 0;
};

} // namespace runtime
