#pragma once

class QAbstractItemView;

namespace runtime {

// Tells a screen reader that the focus stands on the view's current line or cell, as when the user
// moves there: entering a list or a table, a listener hears where the focus is, not the view's name
// and size alone. Nothing when the view has no current item.
void speakCurrentItem(QAbstractItemView& view);

} // namespace runtime
