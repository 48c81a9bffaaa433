#pragma once

#include "rivokal/window/calculator_window.h"
#include "runtime/ui/table.h"

class QLineEdit;

namespace runtime {
class DateBox;
class Table;
} // namespace runtime

namespace rivokal {

// «Τόκος μεταξύ ημερομηνιών»: simple interest on a capital at one yearly rate from one date to another,
// on the three day counts side by side in a table (the days, the interest, the capital with it), which
// takes the focus as the result; the line above it says the span as it was read, with its weekdays. Each box
// is checked in turn and a refusal names it; a change to any box clears the result, which then no longer
// matches it.
class DayCountWindow : public CalculatorWindow {
public:
    explicit DayCountWindow(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    void clearResult();

    QLineEdit& m_capital;
    QLineEdit& m_rate;
    runtime::DateBox& m_from;
    runtime::DateBox& m_to;
    runtime::Table& m_table;
    runtime::SpokenItemModel m_figures;
};

} // namespace rivokal
