#pragma once

#include <QString>
#include <optional>

class QDialog;

namespace runtime {

// The styles of a message box, with the values the designs use: 0 shows no icon, 16 the stop icon.
enum class MessageStyle { Plain = 0, Critical = 16 };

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
};

} // namespace runtime
