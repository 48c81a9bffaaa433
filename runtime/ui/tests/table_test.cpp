#include "runtime/ui/table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

int widthOf(const runtime::Table& table, const QString& text)
{
    return table.fontMetrics().horizontalAdvance(text);
}

// A column takes the width of its widest text, found on the model's first and last lines, and the
// columns share what the table has beyond; a table too narrow for them scrolls sideways.
TEST(Table, ColumnsHoldTheirWidestTextAndShareTheRest)
{
    QStandardItemModel model(200, 3);
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            model.setItem(row, column, new QStandardItem(QString::number(row)));
        }
    }
    const QString widest = QStringLiteral("273.058.333.333.224,11");
    model.item(199, 1)->setText(widest);
    runtime::Table table(nullptr);
    table.setModel(&model);
    table.resize(600, 200);
    table.show();
    EXPECT_GT(table.columnWidth(1), widthOf(table, widest));
    EXPECT_EQ(table.columnWidth(0) + table.columnWidth(1) + table.columnWidth(2), table.viewport()->width());
    EXPECT_NEAR(table.columnWidth(0), table.columnWidth(2), 1) << "the rest is shared alike";
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);

    model.item(0, 2)->setText(widest + widest);
    EXPECT_GT(table.columnWidth(2), widthOf(table, widest + widest)) << "a changed cell is measured";
    table.resize(200, 200);
    EXPECT_GT(table.columnWidth(1), widthOf(table, widest)) << "a narrow table keeps its columns whole";
    EXPECT_GT(table.horizontalScrollBar()->maximum(), 0);
}

} // namespace
