#pragma once

#include "runtime/ui/dialogs.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace runtime {

// The texts with which a program tells its user that a click has no result or an answer is refused.
struct FailureTexts {
    MessageStyle style;
    QString failureTitle;
    QString noResult; // every failure of a calculation but an overflow
    QString overflow;
    QString refusalTitle;
    QString notANumber; // an input-box answer that is no number of the wanted type
    QString outOfRange; // an input-box answer for a count beyond -32768..32767
};

// Thrown when the user cancels an input box: the click is abandoned and nothing is shown.
struct Cancelled {};

// How every click of a program runs: its handler inside guard(), which turns a failure into the
// error box, and every number it asks in an input box through ask…(), which refuses what is no
// number and asks again.
class ClickPolicy {
public:
    ClickPolicy(Dialogs& dialogs, FailureTexts texts);

    Dialogs& dialogs() const { return m_dialogs; }

    // Runs one click handler. A run-time failure becomes one error box; a Cancel ends the click
    // quietly. Handlers write their results last, so the window keeps what it showed before.
    void guard(const std::function<void()>& handler) const;

    // Asks until the answer is a number of the type, saying why each refused answer is refused.
    // Throws Cancelled when the user cancels.
    double askDouble(const QString& prompt, const QString& title) const;
    float askSingle(const QString& prompt, const QString& title) const;
    std::int16_t askInteger(const QString& prompt, const QString& title) const;

private:
    template <typename Number>
    Number ask(const QString& prompt, const QString& title, Number (*convert)(const QString&)) const;

    Dialogs& m_dialogs;
    FailureTexts m_texts;
};

} // namespace runtime
