#include "rivokal/desktop_entry.h"
#include "runtime/testing/desktop_check.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Desktop, EveryWindowAndBoxCarriesTheEntrysIcon)
{
    EXPECT_THAT(runtime::testing::presentedProblems(rivokal::desktopEntry(), PACKAGING_DIRECTORY),
                ::testing::IsEmpty());
}

// The entries of the menu a right click opens on the box, without their shortcuts.
QStringList editMenu(QLineEdit& box)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &click);
    QStringList entries;
    if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                entries << action->text().section(u'\t', 0, 0);
            }
        }
        menu->close();
    }
    return entries;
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
}

} // namespace
