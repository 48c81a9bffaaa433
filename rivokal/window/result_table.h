#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

// A table of results as every window with one shows, saves and prints it: a line per figure, its
// caption first, then one value per column.
namespace rivokal {

// One line: its caption and a value per column; a value's remark says in words what its look shows
// («χαμηλότερο» for the lower of two, in bold).
struct ResultLine {
    QString caption;
    QStringList values;
    QStringList remarks = {};
};

struct ResultTable {
    QStringList columns; // the captions of the values' columns
    std::vector<ResultLine> lines;
};

// The table for a view: captions to the left, values to the right, a value with a remark in bold and
// its remark its description.
class ResultModel : public QAbstractTableModel {
public:
    void setTable(ResultTable table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ResultTable m_table;
};

} // namespace rivokal
