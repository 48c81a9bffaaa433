#pragma once

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "runtime/finance/schedule.h"

#include <QAbstractTableModel>

namespace rivokal {

// The schedule's table for a view: a model, not a widget per row, so that 32,767 rows open and
// scroll at once. Numbers stand to the right; the totals line is bold.
class ScheduleModel : public QAbstractTableModel {
public:
    void setReport(ScheduleReport report);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ScheduleTable table() const { return scheduleTable(m_report); }

    ScheduleReport m_report{};
};

} // namespace rivokal
