/*
 * Computes simple interest between two dates on several day bases at once and shows them side by
 * side, one table column per basis. The constructor builds the table's cells empty; after that a
 * click only writes texts into them and clearResult only empties them. A click checks the boxes,
 * computes each basis, fills the table and then hands the sentence to the base class. A change in
 * a box takes the result back, so the figures on show belong to the texts in the boxes.
 */
#include "rivokal/day_count/day_count_window.h"

#include "rivokal/day_count/day_count_design.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/day_bases.h"
#include "rivokal/window/failure_texts.h"
#include "rivokal/window/term_text.h"
#include "runtime/finance/day_count.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/date_box.h"
#include "runtime/ui/table.h"

#include <QLabel>
#include <QStringList>
#include <array>

namespace rivokal {
namespace {

// The table's rows in order. Command1_Click writes rows 0, 1 and 2 by number, so a caption moved
// or added here needs the same change there.
constexpr std::array figureCaptions = {"Ημέρες", "Τόκος", "Κεφάλαιο + τόκος"};

// A date as a Greek reader says it, with its weekday: «Πέμπτη 29/02/2024».
QString withWeekday(finance::Date date)
{
    // Sunday comes first because c_encoding counts from 0 for Sunday to 6 for Saturday: 29/02/2024
    // gives 4, «Πέμπτη».
    static const char* const weekdays[] = {"Κυριακή", "Δευτέρα",   "Τρίτη",  "Τετάρτη",
                                           "Πέμπτη",  "Παρασκευή", "Σάββατο"};
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    return QString::fromUtf8(weekdays[weekday.c_encoding()]) + u' ' + runtime::dateText(date);
}

} // namespace

// The control members are references into the base class's form, which is built before them. The
// model has one column more than there are bases, since column 0 holds the figures' names.
DayCountWindow::DayCountWindow(const runtime::ClickPolicy& policy)
    : CalculatorWindow(dayCountDesign(), QStringLiteral("Label5"), policy),
      m_capital(m_form.control<QLineEdit>("Text1")), m_rate(m_form.control<QLineEdit>("Text2")),
      m_from(m_form.control<runtime::DateBox>("Text3")), m_to(m_form.control<runtime::DateBox>("Text4")),
      m_table(m_form.control<runtime::Table>("Table1")),
      m_figures(static_cast<int>(figureCaptions.size()), static_cast<int>(dayBases.size()) + 1)
{
    // A section without a header item would show its number, Qt's default; an empty item keeps the
    // heading of the names column blank.
    m_figures.setHorizontalHeaderItem(0, new QStandardItem());
    for (std::size_t column = 0; column < dayBases.size(); ++column) {
        m_figures.setHorizontalHeaderItem(static_cast<int>(column) + 1,
                                          new QStandardItem(plainCaption(dayBases[column])));
    }
    for (std::size_t row = 0; row < figureCaptions.size(); ++row) {
        m_figures.setItem(static_cast<int>(row), 0,
                          new QStandardItem(QString::fromUtf8(figureCaptions[row])));
        for (std::size_t column = 1; column <= dayBases.size(); ++column) {
            // Each cell gets its item here because Command1_Click and clearResult use item()
            // without a null check, and item() is null for a cell never set. The model owns the
            // items.
            auto* figure = new QStandardItem();
            figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_figures.setItem(static_cast<int>(row), static_cast<int>(column), figure);
        }
    }
    m_table.setModel(&m_figures);
    m_table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table.offerCopy(standardWords().copy);
    for (QLineEdit* box :
         {&m_capital, &m_rate, static_cast<QLineEdit*>(&m_from), static_cast<QLineEdit*>(&m_to)}) {
        // textChanged also fires when code sets the text, unlike textEdited, so a date put in by
        // setText clears the result as typing does.
        connect(box, &QLineEdit::textChanged, this, &DayCountWindow::clearResult);
    }
}

void DayCountWindow::Command1_Click()
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    double capital = 0;
    double rate = 0;
    std::optional<finance::Date> from;
    std::optional<finance::Date> to;
    // The checks run in the order of the boxes and || stops at the first refusal, so one click
    // gives at most one. Past this point both dates hold a value and may be dereferenced.
    if (!checkRange(capital, m_capital, amountRange, dialogs) ||
        !checkRange(rate, m_rate, percentRange, dialogs) || !checkSpan(from, to, m_from, m_to, dialogs)) {
        return;
    }
    // Every basis is computed before a cell is written, so a calculation that fails leaves no
    // half-filled table.
    std::array<finance::DatedInterest, dayBases.size()> interest{};
    for (std::size_t column = 0; column < dayBases.size(); ++column) {
        interest[column] = finance::interestBetween(capital, rate, *from, *to, dayBases[column].basis);
    }
    QStringList bases;
    for (std::size_t column = 0; column < dayBases.size(); ++column) {
        const int at = static_cast<int>(column) + 1;
        m_figures.item(0, at)->setText(runtime::numberText(static_cast<double>(interest[column].days)));
        m_figures.item(1, at)->setText(runtime::centsText(interest[column].interest));
        m_figures.item(2, at)->setText(runtime::centsText(interest[column].amount));
        bases << QStringLiteral("%1: %2, τόκος %3, κεφάλαιο και τόκος %4.")
                     .arg(plainCaption(dayBases[column]), daysText(interest[column].days),
                          runtime::centsText(interest[column].interest),
                          runtime::centsText(interest[column].amount));
    }
    // The capital, rate and span as they were read, so that a misread box shows; the listener hears
    // the interest of every basis with it, and finds the rest in the table.
    const QString sentence = QStringLiteral("Κεφάλαιο %1 με επιτόκιο %2 % από %3 έως %4: %5.")
                                 .arg(runtime::fixed(capital), runtime::numberText(rate), withWeekday(*from),
                                      withWeekday(*to), daysText(interest[0].days));
    // The label shows the sentence alone; the second text, with a sentence for each basis, is what
    // a screen reader gets. The days in the sentence are the first basis's: 365 in the test whose
    // 30/360 column has 359.
    showResult(sentence, sentence + u' ' + bases.join(u' '));
}

// Cell (0, 1) answers for the whole table, because the cells are filled together and emptied
// together, and even a span of no days writes a number there.
void DayCountWindow::clearResult()
{
    withdrawResult();
    // Once clear, a key in a box changes nothing a screen reader would have to follow in the table.
    if (m_figures.item(0, 1)->text().isEmpty()) {
        return;
    }
    // Starts at column 1 to keep the figures' names in column 0.
    for (int row = 0; row < m_figures.rowCount(); ++row) {
        for (int column = 1; column < m_figures.columnCount(); ++column) {
            m_figures.item(row, column)->setText({});
        }
    }
}

} // namespace rivokal
