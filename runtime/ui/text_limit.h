#pragma once

#include <QtGlobal>
#include <functional>

class QLineEdit;

namespace runtime {

// The longest text a text box or input box takes, in UTF-16 units. Every box takes a number or a date,
// and no number needs more: the longest finite double written out in full, the least one above zero,
// takes 1,076 characters (the largest, grouped, 411). A box this full lays itself out and paints in
// no time, so a focused one with its blinking cursor costs nothing.
inline constexpr qsizetype textLimit = 1 << 12;

// Makes the box refuse, whole, a text that would make it longer than textLimit, by every way text
// enters: typing, pasting (keys, its menu, the middle button), dropping, an input method, and an
// accessibility tool's setting of the text (which the box undoes), in the text box of an editable list
// too. Nothing is cut: the box keeps what it held, and `refused` runs once the event that brought the text
// has been handled. A refused paste costs nothing: the text is measured before the box takes any of it.
void limitText(QLineEdit& box, std::function<void()> refused);

} // namespace runtime
