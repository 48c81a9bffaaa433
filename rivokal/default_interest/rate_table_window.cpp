/*
 * Shows the rows of a RateTable in a dialog and passes the user's additions and removals on to it.
 * Rates are typed and shown as percentages but held as whole hundredths, with checkRate and
 * rateText converting between the two. add() checks the boxes, then the row against those in
 * force, and only then has the table write it; remove() acts on the table's current row. After a
 * change that was written, showRows() fills the model afresh from the RateTable, so a row's place
 * on screen is also its index in rows().
 */
#include "rivokal/default_interest/rate_table_window.h"

#include "rivokal/default_interest/default_interest_design.h"
#include "rivokal/default_interest/rate_files.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/calculator_window.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/date_box.h"
#include "runtime/ui/table.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cmath>

namespace rivokal {
namespace {

// In the order in which showRows() builds its cells; the model's column count is taken from here.
constexpr std::array columnCaptions = {"Από", "Δικαιοπρακτικός (%)", "Υπερημερίας (%)", "Πηγή"};

QString rateText(int hundredths)
{
    // Dividing by 100.0 keeps the decimals, which an integer division would drop: 915 is shown as
    // 9,15 under Greek numbers.
    return runtime::fixed(hundredths / 100.0);
}

// A rate of the files' kind, in hundredths of a percent; the box is refused for more decimals.
bool checkRate(int& hundredths, QLineEdit& box, runtime::Dialogs& dialogs)
{
    double rate = 0;
    if (!checkRange(rate, box, percentRange, dialogs)) {
        return false;
    }
    const double scaled = rate * 100;
    // A binary product such as 7.15 * 100 may miss the whole number by a hair, hence the
    // tolerance. 7.155 gives about 715.5, half a unit off, and is refused.
    if (std::abs(scaled - std::round(scaled)) > 1e-6) {
        refuseBox(box, QStringLiteral("αριθμός με έως δύο δεκαδικά"), dialogs);
        return false;
    }
    // Rounded rather than cut, since a product just under 715 would otherwise become 714.
    hundredths = static_cast<int>(std::lround(scaled));
    return true;
}

} // namespace

// Members are initialised in the order of their declaration, so m_form has built the controls
// before the references to them are looked up.
RateTableWindow::RateTableWindow(RateTable& rates, const runtime::ClickPolicy& policy, QWidget* parent)
    : QDialog(parent), m_rates(rates), m_policy(policy), m_form(*this, rateTableDesign()),
      m_table(m_form.control<runtime::Table>("Table1")), m_from(m_form.control<runtime::DateBox>("Text1")),
      m_contractual(m_form.control<QLineEdit>("Text2")), m_default(m_form.control<QLineEdit>("Text3")),
      m_source(m_form.control<QLineEdit>("Text4")), m_rows(0, static_cast<int>(columnCaptions.size()))
{
    for (std::size_t column = 0; column < columnCaptions.size(); ++column) {
        m_rows.setHorizontalHeaderItem(static_cast<int>(column),
                                       new QStandardItem(QString::fromUtf8(columnCaptions[column])));
    }
    m_table.setModel(&m_rows);
    // The cells are only copies of the rates; typing into one would not reach the RateTable or the
    // file.
    m_table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table.offerCopy(standardWords().copy);
    limitBoxes(*this, policy);
    connect(&m_form.control<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { add(); }); });
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { remove(); }); });
    connect(&m_form.control<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { runtime::unload(*this); });
    showRows();
}

void RateTableWindow::showRows()
{
    // Removes the rows alone: clear() would take the column captions set in the constructor with
    // them.
    m_rows.removeRows(0, m_rows.rowCount());
    for (const finance::DefaultRateRow& row : m_rates.rows()) {
        QList<QStandardItem*> cells = {new QStandardItem(runtime::dateText(row.from)),
                                       new QStandardItem(rateText(row.contractual)),
                                       new QStandardItem(rateText(row.onDefault)),
                                       new QStandardItem(QString::fromStdString(row.source))};
        cells[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The model takes ownership of the cells, so they are not deleted here.
        m_rows.appendRow(cells);
    }
    // Makes the last row current, so a row just added can be removed without selecting it first.
    // With no rows the index is invalid and nothing is current.
    m_table.setCurrentIndex(m_rows.index(m_rows.rowCount() - 1, 0));
}

void RateTableWindow::add()
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    std::optional<finance::Date> from;
    finance::DefaultRateRow row{};
    // Stops at the first box refused, so the user gets one message at a time and the boxes keep
    // what was typed.
    if (!checkDate(from, m_from, DateNeed::Required, dialogs) ||
        !checkRate(row.contractual, m_contractual, dialogs) ||
        !checkRate(row.onDefault, m_default, dialogs)) {
        return;
    }
    row.from = *from;
    row.source = m_source.text().trimmed().toStdString();
    // A view of the table's own rows, to be used only before m_rates.add() below, which may move
    // them in memory.
    const std::span<const finance::DefaultRateRow> inForce = m_rates.rows();
    if (const std::optional<finance::RateRowFault> fault = finance::faultOf(row, inForce)) {
        if (*fault == finance::RateRowFault::NotAfterLastRow) {
            refuseDate(m_from,
                       QStringLiteral("πρέπει να είναι μετά από %1 (τελευταία γραμμή του πίνακα επιτοκίων)")
                           .arg(runtime::dateText(inForce.back().from)),
                       dialogs);
        } else {
            refuseBox(m_default, QStringLiteral("πάνω από το «%1»").arg(m_contractual.accessibleName()),
                      dialogs);
        }
        return;
    }
    // Asked separately because faultOf lets a row without a source pass; the text was trimmed
    // above, so a box of spaces counts as empty.
    if (row.source.empty()) {
        refuseBox(m_source, QStringLiteral("η απόφαση που όρισε τα επιτόκια"), dialogs);
        return;
    }
    // On failure the boxes are left filled, so the same row can be tried again.
    if (const std::optional<QString> failure = m_rates.add(row)) {
        dialogs.message(*failure, runtime::MessageStyle::Critical, windowTitle());
        return;
    }
    // The cast gives the braced list a single pointer type, which the loop needs, as m_from is a
    // DateBox.
    for (QLineEdit* box : {static_cast<QLineEdit*>(&m_from), &m_contractual, &m_default, &m_source}) {
        box->clear();
    }
    showRows();
    m_table.setFocus(Qt::OtherFocusReason);
}

void RateTableWindow::remove()
{
    const QModelIndex current = m_table.currentIndex();
    // Validity is tested first: an invalid index has row -1, which as a std::size_t would be huge
    // and pass for a user's row.
    if (!current.isValid() || static_cast<std::size_t>(current.row()) < m_rates.shippedCount()) {
        showRefusal(QStringLiteral("Αφαιρούνται μόνο οι γραμμές που προσθέσατε: επιλέξτε μία από αυτές στον "
                                   "πίνακα."),
                    m_policy.dialogs());
        m_table.setFocus(Qt::OtherFocusReason);
        return;
    }
    // The model is filled in the order of m_rates.rows(), so the row on screen serves as the index
    // there.
    if (const std::optional<QString> failure = m_rates.remove(static_cast<std::size_t>(current.row()))) {
        m_policy.dialogs().message(*failure, runtime::MessageStyle::Critical, windowTitle());
        return;
    }
    showRows();
    m_table.setFocus(Qt::OtherFocusReason);
}

} // namespace rivokal
