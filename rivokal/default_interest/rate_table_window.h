#pragma once

#include "runtime/ui/form.h"
#include "runtime/ui/table.h"

#include <QDialog>

class QLineEdit;

namespace runtime {
class ClickPolicy;
class DateBox;
class Table;
} // namespace runtime

namespace rivokal {

class RateTable;

// «Πίνακας επιτοκίων»: every row in force with its source, the shipped ones first; «Προσθήκη» adds the
// row of the boxes after the last one, «Αφαίρεση» removes the selected row of the user's. Each change is
// written to the user's file at once; a row refused or a file not written changes nothing.
class RateTableWindow : public QDialog {
public:
    RateTableWindow(RateTable& rates, const runtime::ClickPolicy& policy, QWidget* parent);

private:
    void add();
    void remove();
    void showRows();

    RateTable& m_rates;
    const runtime::ClickPolicy& m_policy;
    const runtime::Form m_form;
    runtime::Table& m_table;
    runtime::DateBox& m_from;
    QLineEdit& m_contractual;
    QLineEdit& m_default;
    QLineEdit& m_source;
    runtime::SpokenItemModel m_rows;
};

} // namespace rivokal
