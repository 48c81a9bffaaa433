#include "rivokal/desktop_entry.h"
#include "runtime/testing/desktop_check.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(Desktop, EveryWindowAndBoxCarriesTheEntrysIcon)
{
    EXPECT_THAT(runtime::testing::presentedProblems(rivokal::desktopEntry(), PACKAGING_DIRECTORY),
                ::testing::IsEmpty());
}

// The entries of the menu a right click opens on the box, without their shortcuts. They are read
// once the menu is open, whether the box waits for it (a spin box) or not (a text box).
QStringList editMenu(QWidget& box)
{
    std::optional<QStringList> entries;
    QTimer::singleShot(0, [&] {
        entries.emplace();
        if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    *entries << action->text().section(u'\t', 0, 0);
                }
            }
            menu->close();
        }
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &click);
    while (!entries) {
        QCoreApplication::processEvents();
    }
    return *entries;
}

TEST(Desktop, TheEditMenuOfEveryTextBoxSpeaksGreek)
{
    QTranslator translator;
    runtime::present(rivokal::desktopEntry(), translator);
    QLineEdit box(QStringLiteral("12,5"));
    box.show();
    EXPECT_EQ(editMenu(box), QStringList({"&Αναίρεση", "&Επανάληψη", "Απο&κοπή", "Αντι&γραφή", "Επικό&λληση",
                                          "Διαγραφή", "Επιλογή όλων"}));
    box.setReadOnly(true);
    EXPECT_EQ(editMenu(box), QStringList({"Αντι&γραφή", "Επιλογή όλων"}));
    // The print dialog's counts and margins are spin boxes, whose menu adds its own entries.
    QSpinBox count;
    count.show();
    EXPECT_EQ(editMenu(count),
              QStringList({"&Αναίρεση", "&Επανάληψη", "Απο&κοπή", "Αντι&γραφή", "Επικό&λληση", "Διαγραφή",
                           "Ε&πιλογή όλων", "Αύ&ξηση", "&Μείωση"}));
}

} // namespace
