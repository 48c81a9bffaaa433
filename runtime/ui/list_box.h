#pragma once

#include <QListView>
#include <QStringListModel>

namespace runtime {

// A list box of text lines. Its rows are all of one height and its lines live in one list of
// strings, so a million lines show at once and cost little more than their text.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);

    void clear();
    void setLines(const QStringList& lines);
    QStringList lines() const;
    int count() const;

private:
    QStringListModel m_lines;
};

} // namespace runtime
