#pragma once

#include "runtime/ui/table.h"

#include <QStringList>
#include <vector>

namespace runtime {

// The rows of a table the user fills in cell by cell, as many as needed: an empty row always stands
// last, so that typing into it adds a row, and a row whose cells are all empty is no row. Its cells
// are heard with their row and column, as every table's are.
class EntryRows : public SpokenItemModel {
public:
    explicit EntryRows(const QStringList& columns, QObject* parent = nullptr);

    // The table edits these rows from the keyboard: entering it stands on the first cell of the first
    // row (until the user moves), typing into a cell, F2 or a double click opens it, Enter keeps what
    // was typed, Escape drops it, Delete empties the cell, and Tab or Shift+Tab keeps it and goes on to
    // the window's next or previous control, so the table never holds the focus.
    void editIn(Table& table);
    // The rows with text in a cell, in the table's order.
    std::vector<int> filledRows() const;
    // Puts these rows of texts in place of all, with the empty row after them.
    void setRows(const std::vector<QStringList>& rows);

private:
    bool isEmptyRow(int row) const;
    // Adds the empty row last once the last row holds text.
    void keepAnEmptyRowLast();
};

} // namespace runtime
