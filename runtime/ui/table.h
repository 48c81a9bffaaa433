#pragma once

#include <QStandardItemModel>
#include <QTableView>
#include <vector>

namespace runtime {

// What a screen reader says of a figure in a table of results: the name of its row, that of its
// column, the figure with its numbers spoken whole, and what its look says, if anything
// («Μηνιαία δόση, Α: 322,41, χαμηλότερο»). Empty names are left out.
QString spokenCell(const QString& row, const QString& column, const QString& figure, const QString& remark);
// The same of a model's cell, its Qt::AccessibleTextRole: its row is named by the first column's text,
// a number after that column's caption («Περίοδος 5», but «Σύνολο»), and its remark is its
// Qt::AccessibleDescriptionRole.
QString spokenCell(const QModelIndex& cell);

// A table of results held in items, each cell heard as spokenCell says it.
class SpokenItemModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

// A table of whole rows over a model: rows are selected whole, every row has the height of one line
// of text (so that a model of any length opens at once), the columns share the width, Home and End go
// to the first and the last row as in a list, Tab leaves the table, and Ctrl+C copies the selected
// rows. No column is narrower than its caption and the widest of its cells on the model's first and
// last lines (every line of a short model), where a table of figures holds its largest: a schedule's
// balance falls from its first line, its totals stand last; where the table is too narrow for them,
// it scrolls sideways.
// Entering the table, by Tab or by the program, speaks its current cell, the first figure of the first
// row until the user moves.
class Table : public QTableView {
    Q_OBJECT

public:
    explicit Table(QWidget* parent);

    // Puts the selected rows on the clipboard, in the model's order under the header, one line each
    // with tabs between the cells: text that a spreadsheet pastes into its cells. Ctrl+C does it too.
    void copySelectedRows() const;
    // Its context menu offers the same copy, under the program's word for it.
    void offerCopy(const QString& caption);

    void setModel(QAbstractItemModel* model) override;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // Measures the columns' least widths anew, then shares the width among them.
    void measureColumns();
    void placeColumns();

    std::vector<int> m_leastWidths;
};

} // namespace runtime
