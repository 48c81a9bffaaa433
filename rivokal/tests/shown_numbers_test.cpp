#include "rivokal/composition_root.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/list_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The windows of the menu as the user meets them, under the locale each test sets.
class ShownNumbers : public ::testing::Test {
protected:
    runtime::testing::ScriptedDialogs dialogs;
    runtime::ClickPolicy policy{dialogs, rivokal::failureTexts()};

    // Opens the window of the menu's function, types the texts into its boxes, presses
    // "Υπολογισμός" and gives the window.
    std::unique_ptr<QDialog> calculate(std::size_t function, const QStringList& texts)
    {
        std::unique_ptr<QDialog> window = rivokal::functions().at(function).openWindow(policy);
        for (qsizetype at = 0; at < texts.size(); ++at) {
            window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(at + 1))->setText(texts[at]);
        }
        window->findChild<QPushButton*>("Command1")->click();
        return window;
    }
};

TEST_F(ShownNumbers, ResultsTakeTheLocalesSeparator)
{
    const QString interest = QStringLiteral("Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : ");
    for (const auto& [locale, shown] : {std::pair{QLocale::Greek, "12,50"}, {QLocale::C, "12.50"}}) {
        const runtime::testing::ScopedLocale scoped{QLocale(locale)};
        for (const char* capital : {"1000", "1000,0", "1000.0"}) {
            EXPECT_EQ(calculate(0, {capital, "5", "90"})->findChild<QLabel*>("Label4")->text(),
                      interest + shown);
        }
    }
}

// The ordinals of a list are no numbers: they keep their point under every locale.
TEST_F(ShownNumbers, ListsKeepTheirOrdinalsPoint)
{
    const runtime::testing::ScopedLocale greek{QLocale(QLocale::Greek)};
    dialogs.answers({"10.5", "7,25"});
    const std::unique_ptr<QDialog> window = calculate(2, {"2"});
    EXPECT_EQ(window->findChild<runtime::ListBox*>("List1")->lines(), QStringList({"1.\t10,5", "2.\t7,25"}));
    EXPECT_TRUE(window->findChild<QLabel*>("Label2")->text().endsWith("8,86%"));
}

} // namespace
