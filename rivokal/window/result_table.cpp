/*
 * Serves a ResultTable to Qt's views as a flat, read-only model. Column 0 is the caption, and
 * column n shows value n - 1 with its remark, a shift that data and headerData both make. setTable
 * replaces the whole table at once; the counts and cells are then read from the stored copy.
 */
#include "rivokal/window/result_table.h"

#include "runtime/ui/table.h"

#include <QFont>

namespace rivokal {

void ResultModel::setTable(ResultTable table)
{
    // The swap must stay between the two reset calls: views drop their indexes and read the counts
    // anew, instead of asking for rows that are gone.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int ResultModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_table.lines.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + static_cast<int>(m_table.columns.size());
}

QVariant ResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const ResultLine& line = m_table.lines.at(static_cast<std::size_t>(index.row()));
    // value() gives an empty string past the end, so a line with fewer remarks or values than
    // columns shows blanks there.
    const QString remark = index.column() == 0 ? QString() : line.remarks.value(index.column() - 1);
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? line.caption : line.values.value(index.column() - 1);
    case Qt::AccessibleTextRole:
        return runtime::spokenCell(index);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::FontRole:
        if (!remark.isEmpty()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        return remark.isEmpty() ? QVariant() : remark;
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Section 0, over the captions, has no header text.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section > 0) {
        return m_table.columns.value(section - 1);
    }
    return {};
}

} // namespace rivokal
