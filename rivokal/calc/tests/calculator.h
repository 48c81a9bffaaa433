#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace rivokal::testing {

// Types the texts into Text1, Text2, ... in order, presses "Υπολογισμός" and gives what the result
// label shows then.
inline QString calculate(QDialog& window, const QStringList& texts, const char* result)
{
    for (qsizetype at = 0; at < texts.size(); ++at) {
        window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(at + 1))->setText(texts[at]);
    }
    window.findChild<QPushButton*>("Command1")->click();
    return window.findChild<QLabel*>(result)->text();
}

} // namespace rivokal::testing
