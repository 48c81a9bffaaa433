/*
 * Keeps the view's text in a string list model of its own; replacing or clearing the lines resets
 * that model, which also drops the current line and the selection.
 */
#include "runtime/ui/list_box.h"

#include "runtime/ui/item_focus.h"

namespace runtime {

ListBox::ListBox(QWidget* parent) : QListView(parent)
{
    setModel(&m_lines);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListBox::clear()
{
    m_lines.setStringList({});
}

void ListBox::setLines(const QStringList& lines)
{
    m_lines.setStringList(lines);
}

QStringList ListBox::lines() const
{
    return m_lines.stringList();
}

int ListBox::count() const
{
    return m_lines.rowCount();
}

void ListBox::focusFirstLine()
{
    // With no lines this index is invalid, so the list takes the focus but nothing is spoken.
    setCurrentIndex(m_lines.index(0));
    setFocus(Qt::OtherFocusReason);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    speakCurrentItem(*this);
}

} // namespace runtime
