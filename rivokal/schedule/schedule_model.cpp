#include "rivokal/schedule/schedule_model.h"

#include "rivokal/schedule/schedule_table.h"

#include <QFont>

namespace rivokal {

void ScheduleModel::setSchedule(finance::Schedule schedule)
{
    beginResetModel();
    m_schedule = std::move(schedule);
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(tableLines(m_schedule));
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : scheduleColumns;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return cellText(m_schedule, index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (isTotalsLine(m_schedule, index.row())) {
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
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < scheduleColumns) {
        return scheduleHeader().at(section);
    }
    return {};
}

} // namespace rivokal
