#pragma once

class QLabel;
class QWidget;

namespace runtime {

// Keeps all of a label's text in sight: it wraps within the label's box, and a text too long for
// the box (a word wider than it, or more lines than it holds) can be scrolled, with scroll bars
// that show only then. Gives the area that now stands where the label stood.
QWidget& scrollWhenOutgrown(QLabel& label);

} // namespace runtime
