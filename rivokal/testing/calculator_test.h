#pragma once

#include "rivokal/window/box_window.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/list_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

// What every test of a Rivokal calculator window shares.
namespace rivokal::testing {

// Types the texts into Text1, Text2, ... in order, presses "Υπολογισμός" and gives what the result
// label shows then.
inline QString calculate(QDialog& window, const QStringList& texts, const QString& result)
{
    for (qsizetype at = 0; at < texts.size(); ++at) {
        window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(at + 1))->setText(texts[at]);
    }
    window.findChild<QPushButton*>("Command1")->click();
    return window.findChild<QLabel*>(result)->text();
}

// The message box of a refused text or answer, and the error box of a calculation without a result.
inline runtime::testing::Box refused(const QString& why)
{
    return runtime::testing::message(why, runtime::MessageStyle::Critical,
                                     QStringLiteral("Μη επιτρεπτή τιμή"));
}

inline runtime::testing::Box failed(const QString& why)
{
    return runtime::testing::message(why, runtime::MessageStyle::Critical,
                                     QStringLiteral("Σφάλμα υπολογισμού"));
}

// The Alt+letter of every button and option and of every label that names a box, upper case, in the
// window's order; a caption without one fails the test.
inline QString mnemonics(const QWidget& window)
{
    QString letters;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy()) {
            caption = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control);
                   button && !button->text().isEmpty()) {
            caption = button->text();
        }
        if (!caption.isEmpty()) {
            const qsizetype marker = caption.indexOf(u'&');
            EXPECT_GE(marker, 0) << "no mnemonic in " << caption.toStdString();
            letters += marker >= 0 ? caption.at(marker + 1).toUpper() : u'?';
        }
    }
    return letters;
}

// Rivokal's own click policy over scripted dialogs, fresh for each test.
class CalculatorTest : public ::testing::Test {
protected:
    // Types the texts into a box window of the row and gives its sentence then.
    QString calculate(const BoxWindowRow& row, const QStringList& texts)
    {
        BoxWindow window(row, policy);
        return testing::calculate(window, texts, row.resultLabel);
    }

    runtime::testing::ScriptedDialogs dialogs;
    runtime::ClickPolicy policy{dialogs, failureTexts()};
};

// A window of the kind, built under the locale given from the arguments given and the policy, and shown
// as the active window before each test, so that keys, shortcuts and the focus reach it as they reach
// the window the user works in.
template <typename Window> class ShownWindowTest : public CalculatorTest {
protected:
    template <typename... Arguments>
    explicit ShownWindowTest(const QLocale& locale, Arguments&&... arguments)
        : m_locale(locale), window(std::forward<Arguments>(arguments)..., policy)
    {
    }

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

private:
    const runtime::testing::ScopedLocale m_locale; // before the window, which reads it when it is built

protected:
    Window window;
};

// The locale of a Greek reader, which the windows we add are tested in.
inline QLocale greek()
{
    return QLocale(QLocale::Greek, QLocale::Greece);
}

// What a window that lists values shows: its boxes, the list heading (Label3), the list lines and
// the result (Label2).
struct ListWindowText {
    QStringList boxes;
    QString heading;
    QStringList lines;
    QString result;

    friend bool operator==(const ListWindowText&, const ListWindowText&) = default;

    friend void PrintTo(const ListWindowText& text, std::ostream* out)
    {
        *out << "boxes [" << text.boxes.join(" | ").toStdString() << "], heading \""
             << text.heading.toStdString() << "\", lines [" << text.lines.join(" | ").toStdString()
             << "], result \"" << text.result.toStdString() << '"';
    }
};

// A list window of the kind, fresh for each test.
template <typename Window> class ListWindowTest : public CalculatorTest {
protected:
    // Types the box texts, answers the input boxes from the script and presses "Υπολογισμός".
    ListWindowText calculate(const QStringList& texts, const QStringList& answers = {})
    {
        dialogs.answers(answers);
        testing::calculate(window, texts, QStringLiteral("Label2"));
        return shown();
    }

    ListWindowText shown() const
    {
        QStringList boxes;
        for (const QLineEdit* box : window.template findChildren<QLineEdit*>()) {
            boxes << box->text();
        }
        return {boxes, window.template findChild<QLabel*>("Label3")->text(),
                window.template findChild<runtime::ListBox*>("List1")->lines(),
                window.template findChild<QLabel*>("Label2")->text()};
    }

    Window window{policy};
};

} // namespace rivokal::testing
