#pragma once

class QAbstractItemView;
class QWidget;

namespace runtime {

// Tells a screen reader that the focus stands on the view's current line or cell, as when the user
// moves there: entering a list or a table, a listener hears where the focus is, not the view's name
// and size alone. Nothing when the view has no current item.
void speakCurrentItem(QAbstractItemView& view);

// Tells a screen reader that the focus stands on the widget itself, once Qt has told of the item
// within it that changed: for a widget whose own name says what its items cannot (a calendar's day
// with its weekday, month and year).
void speakFocusedWidget(QWidget& widget);

} // namespace runtime
