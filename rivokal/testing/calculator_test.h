#pragma once

#include "rivokal/window/box_window.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/list_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

// The caption whose Alt+letter reaches the control: that of a label that names a box, of a button or
// option, or of a frame that has one; empty for every other control.
inline QString letteredCaption(const QWidget& control)
{
    // A label never shown (the name of a drop-down past its row's first) offers no letter.
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label && label->buddy() && !label->isHidden()) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control);
        frame && frame->title().contains(u'&')) {
        return frame->title();
    }
    return {};
}

// A letter as the mnemonics count it: upper case and without its accent, so that «ό» is no letter left
// once Ο is taken.
inline QChar plainLetter(QChar letter)
{
    return QString(letter).normalized(QString::NormalizationForm_D).at(0).toUpper();
}

// The Alt+letter of every control that letteredCaption names, upper case, in the window's order. A caption
// without one fails the test, but for an option whose words have no letter left: Tab and the arrows of
// its group reach it.
inline QString mnemonics(const QWidget& window)
{
    std::vector<std::pair<const QWidget*, QString>> captions;
    QSet<QChar> taken;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (const QString caption = letteredCaption(*control); !caption.isEmpty()) {
            captions.emplace_back(control, caption);
            if (const qsizetype marker = caption.indexOf(u'&'); marker >= 0) {
                taken.insert(plainLetter(caption.at(marker + 1)));
            }
        }
    }
    const auto noLetterLeft = [&taken](const QString& words) {
        return std::all_of(words.begin(), words.end(),
                           [&taken](QChar c) { return !c.isLetter() || taken.contains(plainLetter(c)); });
    };
    QString letters;
    for (const auto& [control, caption] : captions) {
        const qsizetype marker = caption.indexOf(u'&');
        if (marker < 0 && qobject_cast<const QRadioButton*>(control) && noLetterLeft(caption)) {
            continue;
        }
        EXPECT_GE(marker, 0) << "no mnemonic in " << caption.toStdString();
        letters += marker >= 0 ? caption.at(marker + 1).toUpper() : u'?';
    }
    return letters;
}

// What every window we add keeps, whatever it computes: at its least size it fits a 1366×768 screen at
// 125 % (1092×614 logical pixels) with a title bar and a panel, and each of its Alt+letters is its own.
// Gives the letters in the window's order, for a window whose test names them.
inline QString expectFitsAndOwnMnemonics(const QWidget& window)
{
    const std::string title = window.windowTitle().toStdString();
    EXPECT_LE(window.minimumWidth(), 1092) << title;
    EXPECT_LE(window.minimumHeight(), 614 - 60) << title;
    const QString letters = mnemonics(window);
    EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()).size(), letters.size())
        << title << ": every Alt+letter is its own, not " << letters.toStdString();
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
