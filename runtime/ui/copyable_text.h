#pragma once

class QLabel;
class QString;

namespace runtime {

// A shown text the user can take away: it can be selected with the mouse and the keyboard, and it
// takes the focus from the program and the mouse but not from Tab, so the designs' tab order holds.
// With the focus on it, Ctrl+C copies the selection or, with nothing selected, the whole text, and
// Ctrl+A selects it all; its context menu offers the same copy under the program's word for it and,
// when the text shows a number, the copy of that number alone, as shown (a result's, without its
// sentence or its %), for a spreadsheet's cell.
void makeCopyable(QLabel& label, const QString& copyCaption, const QString& copyNumberCaption);

// Puts the label's selection on the clipboard, or its whole text when nothing is selected.
void copyText(const QLabel& label);

} // namespace runtime
