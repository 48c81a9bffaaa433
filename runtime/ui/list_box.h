#pragma once

#include <QListView>
#include <QStringListModel>

namespace runtime {

// A list box of text lines. Its rows are all of one height and its lines live in one list of
// strings, so a million lines show at once and cost little more than their text. Entering it speaks
// the line it stands on.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);

    void clear();
    void setLines(const QStringList& lines);
    QStringList lines() const;
    int count() const;
    // Takes the focus on the first line, which a screen reader then speaks: a help's title.
    void focusFirstLine();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QStringListModel m_lines;
};

} // namespace runtime
