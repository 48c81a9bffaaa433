#pragma once

class QWidget;

namespace runtime {

// Rings the control that has the focus in `window`, in the text colour of what lies around it: the
// style's own focus cues are faint, and one of them is drawn in the highlight colour, which some
// designs use as their background.
void ringFocus(QWidget& window);

} // namespace runtime
