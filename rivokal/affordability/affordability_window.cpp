/*
 * Turns the household's boxes into one finance::BorrowingRequest, asks finance::largestLoan for
 * the loan, and shows the answer as lines of text or as a schedule window. Command1_Click and
 * openSchedule both start from borrow(), which checks the boxes in turn and gives nullopt once one
 * is refused or nothing can be lent. Percentages are typed in hundredths and divided by 100 once,
 * in borrow(); the texts multiply them back. Amounts in the request are euros, those in the result
 * are cents.
 */
#include "rivokal/affordability/affordability_window.h"

#include "rivokal/affordability/affordability_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/box_check.h"
#include "rivokal/window/loan_terms.h"
#include "rivokal/window/term_text.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace rivokal {
namespace {

// In percent as typed, before borrow() divides by 100. As 0 is refused here, a request's
// instalment cap is at least 0.01.
constexpr BoxRange capRange{1, 100, false};
// The finance limit is a fraction while the box holds points, hence the factor of 100.
constexpr BoxRange stressRange{0, 100 * finance::highestStress, false};
// The levy of housing loans, which the window opens with.
constexpr double housingLevy = 0.12;

// Takes a fraction: 0.4 gives «40 %» and 0.0012 gives «0,12 %».
QString percentOf(double share)
{
    return runtime::numberText(100 * share) + QStringLiteral(" %");
}

// A share of income in hundredths of a percent, shown from its digits: «32,82 %».
QString shareText(std::int64_t basisPoints)
{
    // centsText sets two decimals on a whole number of hundredths, so it serves percentages as
    // well as euros: 4000 gives «40,00 %».
    return runtime::centsText(basisPoints) + QStringLiteral(" %");
}

QString pointsText(double points)
{
    // Only exactly 1 takes the singular; the caller passes 100 * 0.01 for a typed 1, which is 1 in
    // double arithmetic too.
    return runtime::numberText(points) +
           (points == 1 ? QStringLiteral(" μονάδα") : QStringLiteral(" μονάδες"));
}

// The request as it was read, so that a misread box shows.
QString requestLine(const finance::BorrowingRequest& request)
{
    // All texts go into a single arg call, which replaces the places in one pass, so the percent
    // sign inside a text such as «3,8 %» is not taken for a place.
    return QStringLiteral("Εισόδημα %1 τον χρόνο, άλλες δόσεις %2 τον μήνα, δόσεις έως %3 του εισοδήματος, "
                          "%4, επιτόκιο %5 + εισφορά %6, %7")
        .arg(runtime::fixed(request.income), runtime::fixed(request.otherInstalments),
             percentOf(request.instalmentCap),
             request.value ? QStringLiteral("αξία ") + runtime::fixed(*request.value)
                           : QStringLiteral("χωρίς αξία ακινήτου"),
             percentOf(request.rate), percentOf(request.levy), monthsText(request.months));
}

QStringList resultLines(const finance::BorrowingRequest& request,
                        const finance::Affordability& found,
                        const finance::LendingCaps& caps)
{
    // Dereferenced without a check: borrow() hands out a Borrowing only when the loan is present
    // and above 0.
    const finance::LargestLoan& loan = *found.loan;
    QStringList lines{requestLine(request)};
    lines << QStringLiteral("Μέγιστο δάνειο: %1, όσο επιτρέπει %2")
                 .arg(runtime::centsText(loan.loan),
                      loan.limit == finance::BindingLimit::Value
                          ? QStringLiteral("η αξία του ακινήτου (%1)").arg(percentOf(request.loanToValue))
                          : QStringLiteral("το εισόδημα (δόσεις έως %1)")
                                .arg(percentOf(request.instalmentCap)));
    // byValue and ownFunds are optional and are read only under a typed value. With a home of
    // 250.000 and a loan of 105.076 the own funds are 144.924.
    if (request.value) {
        // Banks may lend past the limit in a few loans only; a loan without a home is not bound by it.
        if (request.instalmentCap > caps.instalments) {
            // The comparison is strict, so a share equal to the limit is not marked. A share of 45
            // is marked for a home that is not the first, where the limit is 40, but not for a
            // first home, where it is 50.
            lines << QStringLiteral(
                "Πάνω από το όριο της ΤτΕ· οι τράπεζες μπορούν να το υπερβούν μόνο σε έως "
                "10 % των δανείων κάθε τριμήνου.");
        }
        lines << QStringLiteral("Με βάση το εισόδημα: %1· με βάση την αξία: %2")
                     .arg(runtime::centsText(loan.byIncome), runtime::centsText(*loan.byValue))
              << QStringLiteral("Ίδια κεφάλαια: ") + runtime::centsText(*loan.ownFunds);
    }
    // The share counts the other instalments as well: an income of 24.000 is 2.000 a month, so 550
    // new and 250 old make 800, or 40,00 %.
    lines << QStringLiteral("Περιθώριο για νέα δόση: %1 τον μήνα").arg(runtime::centsText(found.room))
          << QStringLiteral("Δόση: %1, %2%3 του εισοδήματος")
                 .arg(runtime::centsText(loan.instalment),
                      request.otherInstalments > 0 ? QStringLiteral("με τις άλλες δόσεις ") : QString(),
                      shareText(loan.shareBasisPoints));
    // A rise of 0 would only repeat the instalment above. The stressed share may pass the cap, as
    // 671,88 + 250 of 2.000 does with 46,09 %.
    if (request.stress > 0) {
        lines << QStringLiteral("Αν το επιτόκιο ανέβει %1: δόση %2, %3 του εισοδήματος")
                     .arg(pointsText(100 * request.stress), runtime::centsText(loan.stressInstalment),
                          shareText(loan.stressShareBasisPoints));
    }
    return lines;
}

} // namespace

// The base is constructed before the members, so m_form is there when the references below bind to
// its controls.
AffordabilityWindow::AffordabilityWindow(const runtime::ClickPolicy& policy)
    : ReportWindow(affordabilityDesign(),
                   QStringLiteral("Label9"),
                   {QStringLiteral("Command4"), QStringLiteral("Command5"), {}},
                   policy),
      m_income(m_form.control<QLineEdit>("Text1")), m_other(m_form.control<QLineEdit>("Text2")),
      m_firstHome(m_form.control<QCheckBox>("Check1")), m_cap(m_form.control<QLineEdit>("Text3")),
      m_value(m_form.control<QLineEdit>("Text4")), m_rate(m_form.control<QLineEdit>("Text5")),
      m_levy(m_form.control<QComboBox>("Text6")), m_months(m_form.control<QLineEdit>("Text7")),
      m_stress(m_form.control<QLineEdit>("Text8")), m_footnote(m_form.control<QLabel>("Label10").text())
{
    // The levy and the share of income get their opening texts before the signals are connected,
    // so filling them does not call clearReport().
    offerLevies(m_levy, housingLevy);
    followFirstHome();
    // textEdited comes from the user's typing and not from setText, so the share that
    // followFirstHome() writes does not count as an edit.
    connect(&m_cap, &QLineEdit::textEdited, this, [this] { m_capEdited = true; });
    // clearReport() is called here as well because an edited share stays as it is on a toggle, so
    // no textChanged would clear a result whose limits have changed.
    connect(&m_firstHome, &QCheckBox::toggled, this, [this] {
        followFirstHome();
        clearReport();
    });
    // The levy is watched through the combo box's line edit, which changes both on typing and on a
    // choice from the list.
    for (QLineEdit* box :
         {&m_income, &m_other, &m_cap, &m_value, &m_rate, m_levy.lineEdit(), &m_months, &m_stress}) {
        connect(box, &QLineEdit::textChanged, this, [this] { clearReport(); });
    }
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { openSchedule(); }); });
}

ResultTable AffordabilityWindow::readInputs() const
{
    ResultTable inputs{{QStringLiteral("Τιμή")}, {}};
    for (const QLineEdit* box : {&m_income, &m_other}) {
        inputs.lines.push_back({box->accessibleName(), {box->text().trimmed()}});
    }
    // The ampersand marks the mnemonic in the caption and would show in the saved text; remove()
    // changes its string in place, hence the copy.
    inputs.lines.push_back({QString(m_firstHome.text()).remove(u'&'),
                            {m_firstHome.isChecked() ? QStringLiteral("Ναι") : QStringLiteral("Όχι")}});
    for (const QLineEdit* box : {&m_cap, &m_value, &m_rate, m_levy.lineEdit(), &m_months, &m_stress}) {
        inputs.lines.push_back({box->accessibleName(), {box->text().trimmed()}});
    }
    return inputs;
}

// Once edited, the share is left alone for the life of the window, even if the user types the
// limit back, since nothing resets m_capEdited.
void AffordabilityWindow::followFirstHome()
{
    if (!m_capEdited) {
        m_cap.setText(runtime::numberText(100 * caps().instalments));
    }
}

finance::LendingCaps AffordabilityWindow::caps() const
{
    // The instalment limit is a default for the box and the threshold for the warning; loanToValue
    // goes straight into the request and no box can change it.
    return m_firstHome.isChecked() ? finance::firstHomeCaps : finance::otherHomeCaps;
}

std::optional<AffordabilityWindow::Borrowing> AffordabilityWindow::borrow() const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    double income = 0;
    double other = 0;
    double cap = 0;
    // The || stops at the first box that fails, so the user meets one refusal at a time.
    if (!checkRange(income, m_income, positiveAmountRange, dialogs) ||
        !checkRange(other, m_other, amountRange, dialogs) || !checkRange(cap, m_cap, capRange, dialogs)) {
        return std::nullopt;
    }
    std::optional<double> value;
    // An empty box means a loan without a home and leaves value unset; a typed 0 is refused
    // instead of being read as no home.
    if (!m_value.text().trimmed().isEmpty()) {
        double typed = 0;
        if (!checkRange(typed, m_value, positiveAmountRange, dialogs,
                        QStringLiteral("ή κενό για δάνειο χωρίς εξασφάλιση κατοικίας"))) {
            return std::nullopt;
        }
        value = typed;
    }
    double rate = 0;
    double levy = 0;
    double months = 0;
    double stress = 0;
    // checkChargedRate comes last because it needs both numbers: 99,95 and 0,12 each pass their
    // range, but their sum of 100,07 is over 100.
    if (!checkRange(rate, m_rate, loanRateRange, dialogs) ||
        !checkRange(levy, *m_levy.lineEdit(), levyRange, dialogs) ||
        !checkRange(months, m_months, loanMonthsRange, dialogs) ||
        !checkRange(stress, m_stress, stressRange, dialogs) ||
        !checkChargedRate(m_rate, rate, levy, dialogs)) {
        return std::nullopt;
    }
    // The values are positional, so two swapped doubles would still compile; keep them in the
    // order of the struct's fields.
    const finance::BorrowingRequest request{income,     other,      cap / 100, caps().loanToValue, value,
                                            rate / 100, levy / 100, months,    stress / 100};
    Borrowing borrowing{request, finance::largestLoan(request)};
    if (!borrowing.found.loan || borrowing.found.loan->loan == 0) {
        refuseNoLoan(borrowing);
        return std::nullopt;
    }
    return borrowing;
}

void AffordabilityWindow::refuseNoLoan(const Borrowing& borrowing) const
{
    runtime::Dialogs& dialogs = m_policy.dialogs();
    const finance::BorrowingRequest& request = borrowing.request;
    const finance::Cents room = borrowing.found.room;
    // A loan held down by the value can be cured only by the value box, so this is tested before
    // the instalments.
    if (borrowing.found.loan && borrowing.found.loan->limit == finance::BindingLimit::Value) {
        // The least value whose share lends a whole euro.
        const auto share = static_cast<finance::Cents>(100 * request.loanToValue + 0.5);
        // In cents the value must be at least 10000 / share, rounded up by adding share - 1: for
        // 80 that is 10079 / 80 = 125, or 1,25, and for 90 it is 112, or 1,12.
        refuseBox(m_value,
                  QStringLiteral("τουλάχιστον %1, ώστε το %2 της να φτάνει για δάνειο 1 €")
                      .arg(runtime::centsText((10000 + share - 1) / share), percentOf(request.loanToValue)),
                  dialogs);
    } else if (request.otherInstalments > 0 && room <= 0) {
        // room is the limit less the other instalments, so adding them back gives the limit: with
        // a room of -100,00 and instalments of 700,00 it is 600,00.
        const finance::Cents limit = room + finance::roundedCents(request.otherInstalments * 100);
        refuseBox(m_other,
                  QStringLiteral("κάτω από %1, το %2 του μηνιαίου εισοδήματος· οι δόσεις που ήδη πληρώνετε "
                                 "καλύπτουν το όριο· δεν μένει περιθώριο για νέο δάνειο")
                      .arg(runtime::centsText(limit), percentOf(request.instalmentCap)),
                  dialogs);
    } else if (request.otherInstalments > 0) {
        // Some room is left, but not enough for one euro of loan, such as 0,01 a month over a
        // single month.
        refuseBox(m_other,
                  QStringLiteral("λιγότερες· αφήνουν περιθώριο %1 τον μήνα, που δεν φτάνει για δάνειο 1 €")
                      .arg(runtime::centsText(room)),
                  dialogs);
    } else {
        // With no other instalments, the income alone is too small for the limit to leave room.
        refuseBox(
            m_income,
            QStringLiteral("μεγαλύτερο· με δόσεις έως %1 αφήνει περιθώριο %2 τον μήνα, που δεν φτάνει "
                           "για δάνειο 1 €")
                .arg(percentOf(request.instalmentCap), runtime::centsText(std::max<finance::Cents>(room, 0))),
            dialogs);
    }
}

void AffordabilityWindow::Command1_Click()
{
    if (const std::optional<Borrowing> borrowing = borrow()) {
        const QStringList lines = resultLines(borrowing->request, borrowing->found, caps());
        showReport({windowTitle(), {readInputs()}, lines, m_footnote});
    }
}

// The schedule of the loan found as the bank charges it, an offer without fees.
void AffordabilityWindow::openSchedule() const
{
    // The boxes are read afresh, so the schedule opens without a calculation first and meets the
    // same refusals.
    if (const std::optional<Borrowing> borrowing = borrow()) {
        const finance::BorrowingRequest& request = borrowing->request;
        const double amount = static_cast<double>(borrowing->found.loan->loan) / 100;
        // The window is a local, so showModally must not return before the schedule has closed.
        ScheduleWindow window(offerTerms({amount, request.rate, request.levy, request.months, 0, 0, 0}),
                              m_policy);
        m_policy.dialogs().showModally(window);
    }
}

} // namespace rivokal
