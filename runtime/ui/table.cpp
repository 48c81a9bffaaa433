/*
 * Words table cells for a screen reader and runs a view of whole rows that sizes its own columns.
 * A new model, a model signal or a font change leads to measureColumns, which keeps each column's
 * least width in m_leastWidths and then calls placeColumns; a resize calls placeColumns alone, on
 * the widths already kept. Copying, by key or by menu, ends in copySelectedRows. SpokenItemModel
 * makes its accessible text from the cell's other roles, so a figure is heard with its row and
 * column.
 */
#include "runtime/ui/table.h"

#include "runtime/numbers/numbers.h"
#include "runtime/ui/item_focus.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace runtime {
namespace {

// The lines measured at each end of a model; a model of no more than twice as many is measured whole.
constexpr int measuredLines = 50;

// A negative row stands for the header. Captions A and B give A, a tab, B and a newline.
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

// The colon comes only after a name: with an empty row and column A the text starts "A: ", and
// with both empty it starts with the figure. Only the figure goes through spokenNumbers; names and
// remark stay as given.
QString spokenCell(const QString& row, const QString& column, const QString& figure, const QString& remark)
{
    QStringList said;
    for (const QString& part : {row, column}) {
        if (!part.isEmpty()) {
            said << part;
        }
    }
    QString text = said.join(QStringLiteral(", "));
    text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + spokenNumbers(figure);
    return remark.isEmpty() ? text : text + QStringLiteral(", ") + remark;
}

// The index must be valid, for an invalid one has no model to read captions from.
QString spokenCell(const QModelIndex& cell)
{
    const QAbstractItemModel& model = *cell.model();
    const QString caption = model.headerData(cell.column(), Qt::Horizontal).toString();
    const QString figure = cell.data().toString();
    const QString remark = cell.data(Qt::AccessibleDescriptionRole).toString();
    // A cell of the first column is itself the row's name, so its caption alone goes before it.
    if (cell.column() == 0) {
        return spokenCell(caption, {}, figure, remark);
    }
    const QString firstCaption = model.headerData(0, Qt::Horizontal).toString();
    const QString first = cell.siblingAtColumn(0).data().toString();
    const QString row = firstCaption.isEmpty() || !isNumeric(first) ? first : firstCaption + u' ' + first;
    return spokenCell(row, caption, figure, remark);
}

QVariant SpokenItemModel::data(const QModelIndex& index, int role) const
{
    // No endless recursion: spokenCell reads only the display and description roles, which come
    // back here and go to the base class.
    return role == Qt::AccessibleTextRole && index.isValid() ? spokenCell(index)
                                                             : QStandardItemModel::data(index, role);
}

Table::Table(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    // Tab and Shift+Tab go on to the window's next control; the arrows move among the cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed sections cannot be dragged by the user, while resizeSection in placeColumns still sets
    // them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

void Table::copySelectedRows() const
{
    if (!model()) {
        return;
    }
    // The selection model lists rows in no promised order, so their numbers are sorted to follow
    // the model. With nothing selected, the header alone is copied.
    QList<int> rows;
    for (const QModelIndex& row : selectionModel()->selectedRows()) {
        rows << row.row();
    }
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

void Table::setModel(QAbstractItemModel* model)
{
    // A model replaced but still alive would otherwise go on having this table measured at its
    // changes.
    if (QAbstractItemModel* old = this->model()) {
        disconnect(old, nullptr, this, nullptr);
    }
    QTableView::setModel(model);
    if (model) {
        // Connected after the base class has taken the model, so its own slots, and the header's,
        // run before the measuring.
        connect(model, &QAbstractItemModel::modelReset, this, &Table::measureColumns);
        connect(model, &QAbstractItemModel::layoutChanged, this, &Table::measureColumns);
        connect(model, &QAbstractItemModel::dataChanged, this, &Table::measureColumns);
        connect(model, &QAbstractItemModel::rowsInserted, this, &Table::measureColumns);
    }
    measureColumns();
}

void Table::measureColumns()
{
    // Cleared first, so that without a model placeColumns finds no widths and leaves the header
    // alone.
    m_leastWidths.clear();
    const QAbstractItemModel* shown = model();
    if (!shown) {
        return;
    }
    // The room a cell and a caption take beside their text, as the style draws them.
    const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    const int captionMargin =
        2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 1;
    const int lines = shown->rowCount();
    std::vector<int> measured;
    for (int row = 0; row < lines; ++row) {
        // Jumps over the middle of a long model: of 120 lines, 0 to 49 are measured, then row 50
        // becomes 70 and the loop runs to 119. The cost of a change thus stays at 100 cells a
        // column at most.
        if (row == measuredLines && lines > 2 * measuredLines) {
            row = lines - measuredLines;
        }
        measured.push_back(row);
    }
    for (int column = 0; column < shown->columnCount(); ++column) {
        const QString caption = shown->headerData(column, Qt::Horizontal).toString();
        int least = horizontalHeader()->fontMetrics().horizontalAdvance(caption) + captionMargin;
        for (const int row : measured) {
            const QModelIndex cell = shown->index(row, column);
            // A cell may bring its own font, a bold total for instance, which needs more room than
            // the table's.
            const QVariant font = cell.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
            least = std::max(least, metrics.horizontalAdvance(cell.data().toString()) + cellMargin);
        }
        m_leastWidths.push_back(least);
    }
    placeColumns();
}

void Table::placeColumns()
{
    const int columns = static_cast<int>(m_leastWidths.size());
    // The header may not yet have as many sections as were measured; sharing the width then would
    // size sections that do not exist.
    if (columns == 0 || columns != horizontalHeader()->count()) {
        return;
    }
    int least = 0;
    for (const int width : m_leastWidths) {
        least += width;
    }
    // What the width holds beyond the least widths is shared alike; the last column takes what is left.
    const int room = std::max(0, viewport()->width() - least);
    for (int column = 0; column < columns; ++column) {
        // Whole division leaves a remainder, which the last column takes: a room of 100 over three
        // columns gives 33, 33 and 34, so the columns fill the view exactly. With no room each
        // keeps its least width.
        const int share = column + 1 == columns ? room - room / columns * (columns - 1) : room / columns;
        horizontalHeader()->resizeSection(column, m_leastWidths[static_cast<std::size_t>(column)] + share);
    }
}

void Table::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // Rows are not measured one by one; this one height, a line of text and 4 pixels, serves
        // them all.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        measureColumns();
    }
    QTableView::changeEvent(event);
}

void Table::focusInEvent(QFocusEvent* event)
{
    // Entering a table stands on its first figure, so that the first Down reaches the second row.
    if (model() && model()->rowCount() > 0 && !currentIndex().isValid()) {
        // Column 0 names the row, so the first figure is in column 1 unless there is only one
        // column. This comes before the base class and speakCurrentItem, so that there is a
        // current cell to speak.
        selectionModel()->setCurrentIndex(model()->index(0, model()->columnCount() > 1 ? 1 : 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QTableView::focusInEvent(event);
    speakCurrentItem(*this);
}

void Table::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeColumns();
}

void Table::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class, whose own answer to Ctrl+C would copy the current cell alone.
    if (event == QKeySequence::Copy) {
        copySelectedRows();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex Table::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Without Ctrl, Qt moves Home and End along the row; with it they reach the first and last
    // row.
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

} // namespace runtime
