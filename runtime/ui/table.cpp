/*
 * Sets a table view up to work in whole rows and copies the selected ones as tabbed text. Ctrl+C
 * and the context menu's action both end in copySelectedRows, which builds its text line by line,
 * header first. The remaining overrides adjust what Qt does by default: the row height follows the
 * font, and Home and End move by rows.
 */
#include "runtime/ui/table.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>

namespace runtime {
namespace {

// A negative row stands for the header, so header and rows get the same columns and separators.
QString line(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        cells << (row < 0 ? model.headerData(column, Qt::Horizontal) : model.index(row, column).data())
                     .toString();
    }
    return cells.join(u'\t') + u'\n';
}

} // namespace

Table::Table(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    // Tab and Shift+Tab go on to the window's next control; the arrows move among the cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
}

void Table::copySelectedRows() const
{
    // A view without a model has nothing to copy, and the clipboard keeps what it held.
    if (!model()) {
        return;
    }
    QList<int> rows;
    for (const QModelIndex& row : selectionModel()->selectedRows()) {
        rows << row.row();
    }
    // The selection lists rows in no promised order, so they are sorted into the model's. With
    // none selected, the header goes out alone.
    std::sort(rows.begin(), rows.end());
    QString text = line(*model(), -1);
    for (const int row : rows) {
        text += line(*model(), row);
    }
    QGuiApplication::clipboard()->setText(text);
}

void Table::offerCopy(const QString& caption)
{
    auto* copy = new QAction(caption, this);
    connect(copy, &QAction::triggered, this, &Table::copySelectedRows);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Table::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // Fixed rows do not measure their contents, so a new font must set their height here: a
        // font 15 pixels high gives rows of 19.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    }
    QTableView::changeEvent(event);
}

void Table::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class, whose own answer to this key copies the current cell alone.
    if (event == QKeySequence::Copy) {
        copySelectedRows();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex Table::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Without Ctrl, Qt's table takes Home and End to the first and last column of the same row.
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

} // namespace runtime
