#include "runtime/ui/entry_rows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace runtime {
namespace {

// Tab in an open cell keeps its text and leaves the table, where an item view would open the next cell
// and, from the last, the first again.
class LeavingByTab : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                QWidget* table = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                if (table) {
                    QKeyEvent leave(QEvent::KeyPress, key->key(), key->modifiers());
                    QApplication::sendEvent(table, &leave);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

// Entering the table stands on its first cell, where a row starts, not on the first figure as a table
// of results does; Delete empties the current cell (in an open cell the key goes to the cell's text).
class EntryKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* table = qobject_cast<Table*>(object);
        if (table && event->type() == QEvent::FocusIn && !table->currentIndex().isValid()) {
            table->setCurrentIndex(table->model()->index(0, 0));
        }
        if (table && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && table->currentIndex().isValid()) {
            table->model()->setData(table->currentIndex(), QString());
            return true;
        }
        return QObject::eventFilter(object, event);
    }
};

} // namespace

EntryRows::EntryRows(const QStringList& columns, QObject* parent) : SpokenItemModel(1, columns.size(), parent)
{
    setHorizontalHeaderLabels(columns);
    connect(this, &QAbstractItemModel::dataChanged, this, &EntryRows::keepAnEmptyRowLast);
}

void EntryRows::editIn(Table& table)
{
    table.setModel(this);
    table.setSelectionBehavior(QAbstractItemView::SelectItems);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    table.setItemDelegate(new LeavingByTab(&table));
    table.installEventFilter(new EntryKeys(&table));
}

std::vector<int> EntryRows::filledRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (!isEmptyRow(row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void EntryRows::setRows(const std::vector<QStringList>& rows)
{
    setRowCount(0);
    for (const QStringList& texts : rows) {
        QList<QStandardItem*> cells;
        for (const QString& text : texts) {
            cells << new QStandardItem(text);
        }
        appendRow(cells);
    }
    setRowCount(rowCount() + 1);
}

bool EntryRows::isEmptyRow(int row) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (!index(row, column).data().toString().trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

void EntryRows::keepAnEmptyRowLast()
{
    if (rowCount() == 0 || !isEmptyRow(rowCount() - 1)) {
        setRowCount(rowCount() + 1);
    }
}

} // namespace runtime
