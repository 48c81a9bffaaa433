#pragma once

#include "rivokal/window/calculator_window.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;

namespace rivokal {

// A box value that a sentence names before its result ("after 2 years"): which box, and the words
// that follow its number.
struct NamedBox {
    std::size_t box;
    QString after;
};

// How a result is worded: the prefix, a box value it names if any, the result's number, the suffix.
struct Wording {
    QString prefix;
    std::optional<NamedBox> named = {};
    QString (&number)(double result); // runtime::fixed, or the text of a whole number
    QString suffix = {};
};

// One more button of a row's window, named as in its design: a click checks the boxes as
// "Υπολογισμός" does and hands their values to the action, inside the click policy.
struct BoxWindowButton {
    QString name;
    void (*action)(std::span<const double> box, const runtime::ClickPolicy& policy);
};

// A window that reads its boxes, checks them, computes one value and shows it in one sentence.
struct BoxWindowRow {
    runtime::WindowDesign design; // its boxes are Text1, Text2, ... in the order they are checked
    QString resultLabel;
    std::vector<bool> decimalNumbers; // one per box, Text1 first: whether it takes fractions, as CheckNumber
    double (*formula)(std::span<const double> box);
    Wording wording;
    std::optional<Wording> fall = {}; // when given, a negative result is worded so, by its size
    std::optional<BoxWindowButton> button = {};
};

// The one window class of every row: the boxes are checked in order and the first refusal ends the
// click; the sentence is written last, so a refusal or a failure leaves the window as it was.
class BoxWindow : public CalculatorWindow {
public:
    BoxWindow(const BoxWindowRow& row, const runtime::ClickPolicy& policy);
    // The window keeps its row: a temporary one would be gone before the first click.
    BoxWindow(const BoxWindowRow&& row, const runtime::ClickPolicy& policy) = delete;

private:
    void Command1_Click() override;
    // The values of the boxes; nullopt once one is refused.
    std::optional<std::vector<double>> checkedBoxes() const;

    const BoxWindowRow& m_row;
    std::vector<QLineEdit*> m_boxes;
};

} // namespace rivokal
