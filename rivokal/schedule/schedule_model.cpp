/*
 * Feeds the schedule to a Qt view out of the report it holds: setReport replaces the report, and
 * rowCount, data and headerData derive a ScheduleTable from it at each call instead of storing
 * texts. Model rows are the table's lines by the same index, the totals line included.
 */
#include "rivokal/schedule/schedule_model.h"

#include "rivokal/schedule/schedule_table.h"
#include "runtime/ui/table.h"

#include <QFont>

namespace rivokal {

void ScheduleModel::setReport(ScheduleReport report)
{
    // The reset brackets the swap, so that views drop their old indexes and ask for the sizes
    // again.
    beginResetModel();
    m_report = std::move(report);
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    // Before the first calculation there is nothing to show, not even totals.
    return parent.isValid() || m_report.schedule.rows.empty() ? 0 : static_cast<int>(tableLines(table()));
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent counts no columns.
    return parent.isValid() ? 0 : tableColumns(table());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return cellText(table(), index.row(), index.column());
    case Qt::AccessibleTextRole:
        return runtime::spokenCell(index);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (isTotalsLine(table(), index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < tableColumns(table())) {
        return scheduleHeader(table()).at(section);
    }
    return {};
}

} // namespace rivokal
