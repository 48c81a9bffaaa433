#pragma once

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QWidget;

namespace runtime {

// Enter on a focused button presses it, as Space does.
void pressOnEnter(QPushButton& button);

// Enter in a box with a drop-down presses the button, once: the key reaches the box whether its text
// or the box itself has the focus.
void pressOnEnterIn(QWidget& box, QPushButton& button);

// The arrow keys in a group of options move to the nearest option in their row (Left, Right) or
// column (Up, Down) and set it, so the option with the focus is the one that is set; Tab reaches the
// group at its set option alone.
void selectWithArrows(QButtonGroup& group);

// The numeric keypad's decimal key types the decimal sign numbers are read with, whatever the
// keyboard layout puts on it: a Greek keypad typist never types the point that groups thousands.
void typeDecimalSignOnKeypad(QLineEdit& box);

// The keypad's decimal key types a point, whatever the layout puts on it: what parts a date typed on
// the keypad (01.03.2024).
void typePointOnKeypad(QLineEdit& box);

} // namespace runtime
