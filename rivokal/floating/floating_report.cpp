/*
 * Turns a computed floating-rate schedule into the texts the window shows: a table of the resets
 * that changed the instalment, then summary lines. It calculates no interest itself; it compares
 * rows of the schedule, formats amounts held in cents and rates held as fractions, and leaves out
 * the clauses that do not apply to the loan. The schedule has to hold at least one row, since the
 * last instalment is read from its end.
 */
#include "rivokal/floating/floating_report.h"

#include "rivokal/window/term_text.h"
#include "runtime/numbers/numbers.h"

#include <cmath>

namespace rivokal {
namespace {

using finance::Cents;
using finance::Schedule;

// Rates are held as fractions and shown in percent with two decimals: 0.025 reads 2,50 %.
QString percentText(double fraction)
{
    return runtime::fixed(fraction * 100) + QStringLiteral(" %");
}

// Instalments count from 1 and rows from 0, so instalment 13 is row 12. A number outside the
// schedule makes at() throw.
Cents instalmentOfRow(const Schedule& schedule, int period)
{
    return schedule.rows.at(static_cast<std::size_t>(period - 1)).instalment;
}

// The first instalment, each new one «από τη δόση k», and what the last row pays.
QString instalmentsText(const Schedule& schedule)
{
    QStringList parts;
    for (const finance::InstalmentStep& step : schedule.steps) {
        // The first amount stands alone and later ones say where they begin, as in «500,00 ·
        // 520,00 από τη δόση 13».
        parts << (parts.isEmpty() ? runtime::centsText(step.amount)
                                  : QStringLiteral("%1 από τη δόση %2")
                                        .arg(runtime::centsText(step.amount))
                                        .arg(step.period));
    }
    parts << QStringLiteral("τελευταία ") + runtime::centsText(schedule.rows.back().instalment);
    return parts.join(QStringLiteral(" · "));
}

// The loan as it was read, so that a misread box shows.
QString loanText(const finance::FloatingLoan& loan)
{
    QString text = QStringLiteral("Ποσό δανείου %1 σε %2: βάση σήμερα %3 + περιθώριο %4 + εισφορά %5, "
                                  "αναπροσαρμογή κάθε %6")
                       .arg(runtime::fixed(loan.amount), monthsText(loan.months), percentText(loan.baseToday),
                            percentText(loan.margin), percentText(loan.levy), monthsText(loan.resetEvery));
    if (loan.fixedMonths > 0) {
        text += QStringLiteral(", σταθερό %1 για %2")
                    .arg(percentText(loan.fixedRate), monthsText(loan.fixedMonths));
    }
    // The sign is written apart from the size, so the size is made positive first. A shift of
    // -0.01 gives «-1 μονάδα», in the singular because the size is exactly 1.
    if (loan.shift != 0) {
        const double points = std::abs(loan.shift * 100);
        text +=
            QStringLiteral(", σενάριο %1%2 %3")
                .arg(loan.shift > 0 ? QStringLiteral("+") : QStringLiteral("-"), runtime::numberText(points),
                     points == 1 ? QStringLiteral("μονάδα") : QStringLiteral("μονάδες"));
    }
    if (loan.floorAtZero) {
        text += QStringLiteral(", κατώτατο όριο βάσης 0 %");
    }
    return text + u'.';
}

} // namespace

FloatingReport floatingReport(const finance::FloatingLoan& loan, const finance::FloatingSchedule& made)
{
    const Schedule& schedule = made.schedule;
    FloatingReport report{{{QStringLiteral("Βάση"), QStringLiteral("Επιτόκιο"), QStringLiteral("Υπόλοιπο"),
                            QStringLiteral("Νέα δόση"), QStringLiteral("Μεταβολή")},
                           {}},
                          {}};
    for (const finance::RateReset& reset : made.rates.changes) {
        // Keeps the row lookups below within the schedule. Leaving the loop, not just skipping,
        // relies on the changes coming in ascending order of instalment.
        if (reset.period > static_cast<int>(schedule.rows.size())) {
            break;
        }
        // The instalment before the reset is read too, so a reset can come at instalment 2 at the
        // earliest.
        const Cents before = instalmentOfRow(schedule, reset.period - 1);
        const Cents after = instalmentOfRow(schedule, reset.period);
        // A new rate that leaves the instalment as it was gets no line.
        if (after == before) {
            continue;
        }
        // A rise needs its plus added; for a fall the difference is already negative.
        const QString change =
            (after > before ? QStringLiteral("+") : QString()) + runtime::centsText(after - before);
        // The balance shown is the one the instalment opens with, before anything of it is paid.
        report.resets.lines.push_back(
            {QStringLiteral("Δόση %1").arg(reset.period),
             {percentText(reset.base), percentText(reset.rate),
              runtime::centsText(schedule.rows.at(static_cast<std::size_t>(reset.period - 1)).opening),
              runtime::centsText(after), change}});
    }
    report.lines << loanText(loan) << QStringLiteral("Δόση: ") + instalmentsText(schedule)
                 << QStringLiteral("Σύνολο τόκων %1 · σύνολο πληρωμών %2")
                        .arg(runtime::centsText(schedule.totals.interest),
                             runtime::centsText(schedule.totals.instalments));
    // The comparison with a held base is optional in the result. When it is absent, one line
    // explains why both it and the rate of charge are missing, so the reader does not take the gap
    // for an oversight.
    if (const std::optional<finance::HeldBase>& held = made.heldBase) {
        report.lines << QStringLiteral("Με σταθερή βάση: δόση %1, τόκοι %2")
                            .arg(instalmentsText(held->schedule),
                                 runtime::centsText(held->schedule.totals.interest))
                     << QStringLiteral("Πραγματικό ετήσιο επιτόκιο (χωρίς έξοδα): ") +
                            percentText(held->rateOfCharge);
    } else {
        report.lines << QStringLiteral(
            "Με σταθερή βάση και πραγματικό ετήσιο επιτόκιο: δεν ορίζονται, αφού η "
            "σημερινή βάση χωρίς μετατόπιση δίνει αρνητικό επιτόκιο");
    }
    return report;
}

} // namespace rivokal
