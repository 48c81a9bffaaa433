/*
 * Operates whole program windows with random texts and clicks and checks each calculation against
 * the program's promises. One RandomTexts supplies both the driver's actions and the answers
 * RandomUser gives, so an extra draw anywhere shifts everything after it. In the Rivokal test the
 * menu opens a window modally, RandomUser hands it to Driver::drive, and the menu gets control
 * back when the drive ends; the Tarvelon window is driven directly. RandomUser's record serves one
 * click at a time: it is cleared before the press and read after it.
 */
#include "random_clicks/promises.h"
#include "random_clicks/random_user.h"
#include "rivokal/composition_root.h"
#include "rivokal/menu/form1.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/list_box.h"
#include "tarvelon/failure_texts.h"
#include "tarvelon/form1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

using namespace random_clicks;

namespace {

// Each test starts its own generator from this, so either one replays the same draws when run
// alone.
constexpr unsigned seed = 20261222;
// Per window: enough for every box and option to see many texts, few enough to stay quick under
// the sanitizers.
constexpr int actionsPerWindow = 3000;

// Drives one window at random: texts into its boxes, clicks on its options, check boxes and buttons,
// Enter in a box; every click of its calculate button (or Enter) is checked against the program's promises.
class Driver {
public:
    // Keeps references, so the texts and the user must outlive the driver.
    Driver(RandomTexts& texts, RandomUser& user, Promises promises)
        : m_texts(texts), m_user(user), m_promises(std::move(promises))
    {
    }

    int windowsDriven() const { return m_windows; }

    // May be entered again while it runs, when a button of the driven window shows another one
    // modally; apart from the count of windows, its working state is therefore local. The window
    // must have a push button named calculateName, which is dereferenced unchecked.
    void drive(QWidget& window, const char* calculateName, int actions)
    {
        ++m_windows;
        // The controls are looked up once and held as plain pointers, so a window must keep them
        // alive for the whole drive.
        const QList<QLineEdit*> boxes = window.findChildren<QLineEdit*>();
        QList<QAbstractButton*> options;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
                options << button;
            }
        }
        QPushButton& calculate = *window.findChild<QPushButton*>(calculateName);
        QList<QPushButton*> others;
        QPushButton* exit = nullptr;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            // Exit unloads the window; it is left to the end of the drive.
            const QString caption = QString(button->text()).remove(u'&');
            // With the mnemonic sign removed, "Έ&ξοδος" compares as "Έξοδος".
            if (caption == "Έξοδος" || caption == "Exit") {
                exit = button;
            } else if (button != &calculate) {
                others << button;
            }
        }
        // HasFailure covers the whole running test: after a first failure, later windows get no
        // random actions and go straight to their exit.
        for (int action = 0; action < actions && !::testing::Test::HasFailure(); ++action) {
            // Out of ten: four texts, two options, one other button, one Enter, two calculations.
            // A kind with nothing to act on falls through: in a window without text boxes, kind 2
            // clicks an option, or calculates if there are no options either.
            const int kind = m_texts.below(10);
            if (kind < 4 && !boxes.isEmpty()) {
                boxes[m_texts.below(static_cast<int>(boxes.size()))]->setText(m_texts.text());
            } else if (kind < 6 && !options.isEmpty()) {
                options[m_texts.below(static_cast<int>(options.size()))]->click();
            } else if (kind == 6 && !others.isEmpty()) {
                // Not checked against the promises; boxes it opens join the previous record, which
                // the next checked click clears.
                others[m_texts.below(static_cast<int>(others.size()))]->click();
            } else if (kind == 7 && !boxes.isEmpty()) {
                QLineEdit* box = boxes[m_texts.below(static_cast<int>(boxes.size()))];
                click(window, [box] { QTest::keyClick(box, Qt::Key_Return); });
            } else {
                click(window, [&calculate] { calculate.click(); });
            }
        }
        ASSERT_NE(exit, nullptr) << window.objectName().toStdString() << " has no exit button";
        exit->click();
        // Has to be checked here, because showModally closes the window after the drive whatever
        // the exit button did.
        EXPECT_FALSE(window.isVisible()) << window.objectName().toStdString() << " stays open after its exit";
    }

private:
    void click(QWidget& window, const std::function<void()>& press)
    {
        Click click;
        click.before = snapshot(window);
        m_user.startClick();
        // Returns with all its boxes already answered, since RandomUser answers within the call;
        // the record is complete when it is copied below.
        press();
        click.after = snapshot(window);
        click.boxes = m_user.boxes();
        click.cancelled = m_user.cancelled();
        for (const std::string& broken : brokenPromises(click, m_promises)) {
            ADD_FAILURE() << window.objectName().toStdString() << ": " << broken << "\n" << describe(window);
        }
    }

    // Shows the texts and options as they stand after the press, which may differ from those the
    // click started with.
    std::string describe(QWidget& window) const
    {
        std::ostringstream out;
        for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
            out << box->objectName().toStdString() << " = \"" << box->text().toStdString() << "\"  ";
        }
        for (const QAbstractButton* option : window.findChildren<QAbstractButton*>()) {
            if (option->isCheckable() && option->isChecked()) {
                out << "set: " << option->objectName().toStdString();
            }
        }
        out << "\nboxes:";
        for (const Box& box : m_user.boxes()) {
            out << "\n  " << ::testing::PrintToString(box);
        }
        out << "\nanswers: " << m_user.answers().join(" | ").toStdString();
        return out.str();
    }

    RandomTexts& m_texts;
    RandomUser& m_user;
    Promises m_promises;
    int m_windows = 0;
};

} // namespace

TEST(RandomClicks, KeepEveryPromiseInEveryRivokalWindow)
{
    RandomTexts texts(seed);
    RandomUser user(texts);
    const runtime::ClickPolicy policy(user, rivokal::failureTexts());
    const std::vector<rivokal::MenuFunction> functions = rivokal::functions();
    rivokal::Form1 menu(functions, HELP_DIRECTORY, policy);
    menu.show();
    Driver driver(texts, user, {{"Μη επιτρεπτή τιμή", "Σφάλμα υπολογισμού"}, false});
    // Must be set before the menu opens a window: showModally calls the handler without a test,
    // and an empty std::function throws.
    user.onWindow([&](QDialog& window) { driver.drive(window, "Command1", actionsPerWindow); });

    for (int index = 0; index < static_cast<int>(functions.size()); ++index) {
        menu.findChild<QRadioButton*>(QString("Option1(%1)").arg(index))->click();
        // Comes back only when the opened window has been driven to its exit.
        menu.findChild<QPushButton*>("Command1")->click();
        // Drops the boxes the drive left in the record, so that the check below sees only those of
        // the help button.
        user.startClick();
        menu.findChild<QPushButton*>("Command2")->click();
        EXPECT_TRUE(user.boxes().empty()) << "help of function " << index;
        EXPECT_GT(menu.findChild<runtime::ListBox*>("List1")->count(), 0) << "help of function " << index;
    }
    // Every function's window, and any schedule window that Form9's button opened over its own.
    EXPECT_GE(driver.windowsDriven(), static_cast<int>(functions.size()));
}

TEST(RandomClicks, KeepEveryPromiseInTarvelon)
{
    RandomTexts texts(seed);
    RandomUser user(texts);
    const runtime::ClickPolicy policy(user, tarvelon::failureTexts());
    tarvelon::Form1 window(policy);
    window.show();
    // Here a message box, not a label, has to carry the result, and a single title marks a
    // failure.
    Driver driver(texts, user, {{"Error!!!"}, true});
    // One window gets 33000 actions, as there are no others to share them.
    driver.drive(window, "Calculate", 11 * actionsPerWindow);
}
