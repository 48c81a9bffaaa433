#pragma once

#include <QtGlobal>
#include <functional>

class QLineEdit;

namespace runtime {

// The longest text a text box or input box takes, in UTF-16 units: far more than any number a user
// writes, and a text the box still lays out and paints without keeping a core busy.
inline constexpr qsizetype textLimit = 1 << 20;

// Makes the box refuse, whole, a text that would make it longer than textLimit, by every way text
// enters: typing, pasting (keys, its menu, the middle button), dropping, an input method, and an
// accessibility tool's setting of the text (which the box undoes). Nothing is cut: the box keeps what
// it held, and `refused` runs once the event that brought the text has been handled. A refused paste
// costs nothing: the text is measured before the box takes any of it.
void limitText(QLineEdit& box, std::function<void()> refused);

} // namespace runtime
