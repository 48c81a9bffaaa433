/*
 * Turns a transfer that has already been computed into Greek text: a table of figures with
 * differences, and sentences that sum them up. The small helpers each format one amount, rate or
 * sentence, and transferReport at the end calls them in the order the reader sees. Amounts come in
 * as whole cents and rates as fractions, so each rate is multiplied by 100 before it is shown.
 * Nothing here keeps state or refuses input, so the loans and the transfer must belong together
 * and have been checked before.
 */
#include "rivokal/transfer/transfer_report.h"

#include "rivokal/window/count_text.h"
#include "rivokal/window/term_text.h"
#include "runtime/numbers/numbers.h"

#include <cmath>

namespace rivokal {
namespace {

using finance::Cents;

// A rate of charge as shown, a percentage rounded once to two decimals, halves up; kept a double, so
// that a rate beyond any count of cents is shown too.
double shownPercent(double aprc)
{
    // The fraction becomes hundredths of a percent, is rounded, and goes back to percent: 0.08127
    // gives 812.7, then 813, then 8.13.
    return std::floor(aprc * 10000 + 0.5) / 100;
}

// Takes a value that is already a percentage, as shownPercent returns it; a raw fraction such as
// 0.08 would be shown a hundred times too small.
QString percentText(double percent)
{
    return runtime::fixed(percent) + QStringLiteral(" %");
}

QString euros(Cents cents)
{
    return runtime::centsText(cents) + QStringLiteral(" €");
}

// A difference with its sign, «+» where it is above 0, as the text shows it.
QString signedText(bool positive, const QString& text)
{
    // Only the plus is added here. A negative amount is expected to bring its minus in the text,
    // and a difference of 0 gets no sign.
    return (positive ? QStringLiteral("+") : QString()) + text;
}

QString ordinal(int month)
{
    return QString::number(month) + u'ο';
}

QString lowerIf(bool lower)
{
    return lower ? QStringLiteral("χαμηλότερο") : QString();
}

// The cells follow the column order: current, new, new less current. From 45000 and 42000 cents
// the difference is -3000, without a plus, and the second cell is marked as lower. Both
// comparisons are strict, so equal amounts leave both unmarked. With compared false the difference
// is still shown but neither side is marked.
ResultLine moneyLine(const char* caption, Cents current, Cents moved, bool compared = true)
{
    return {QString::fromUtf8(caption),
            {runtime::centsText(current), runtime::centsText(moved),
             signedText(moved > current, runtime::centsText(moved - current))},
            {lowerIf(compared && current < moved), lowerIf(compared && moved < current)}};
}

QString currentLine(const finance::CurrentLoan& current, Cents balance)
{
    // All the values go into one call of arg, which fills the places in a single pass, so inserted
    // text is not searched for places again. A percent sign with no digit after it stays as
    // written.
    return QStringLiteral("Σημερινό δάνειο: %1 με %2 % και εισφορά %3 % για %4, προμήθεια πρόωρης "
                          "εξόφλησης %5 %.")
        .arg(runtime::centsText(balance), runtime::numberText(current.rate * 100),
             runtime::numberText(current.levy * 100), monthsText(current.monthsLeft),
             runtime::numberText(current.earlyRepaymentFee * 100));
}

QString offerLine(const finance::TransferOffer& offer, const finance::LoanTransfer& transfer)
{
    // The sentence is left open after the moving costs, because how they are paid completes it;
    // the monthly fee and the full stop follow.
    QString line =
        QStringLiteral("Νέα προσφορά: %1 με %2 % και εισφορά %3 % για %4· προμήθεια %5 και "
                       "έξοδα μεταφοράς %6 ")
            .arg(runtime::centsText(transfer.moving.amount), runtime::numberText(offer.rate * 100),
                 runtime::numberText(offer.levy * 100), monthsText(offer.months),
                 runtime::centsText(transfer.earlyRepaymentFee), runtime::centsText(transfer.movingCosts));
    line += offer.costsFinanced ? QStringLiteral("προστίθενται στο νέο δάνειο")
                                : QStringLiteral("πληρώνονται σήμερα");
    // The fee is still in euros here, not cents, hence fixed and not centsText.
    if (offer.monthlyFee > 0) {
        line += QStringLiteral(", μηνιαία έξοδα %1").arg(runtime::fixed(offer.monthlyFee));
    }
    return line + u'.';
}

// What a month costs now and after moving: the instalment, with the monthly fee after moving.
QString instalmentLine(Cents now, Cents moved, bool withFee)
{
    const QString instalment =
        withFee ? QStringLiteral("Νέα δόση με τα μηνιαία έξοδα") : QStringLiteral("Νέα δόση");
    // Equality has to be caught first: the sentence below knows only less and more, and would call
    // a difference of 0 more.
    if (moved == now) {
        return QStringLiteral("%1 %2, όση και η σημερινή.").arg(instalment, euros(moved));
    }
    return QStringLiteral("%1 %2 αντί %3: %4 %5 τον μήνα.")
        .arg(instalment, euros(moved), euros(now), euros(std::abs(now - moved)),
             moved < now ? QStringLiteral("λιγότερα") : QStringLiteral("περισσότερα"));
}

QString savingLine(const finance::LoanTransfer& transfer)
{
    // The loss is negated so that the words carry the direction and the amount reads as positive.
    if (transfer.netSaving < 0) {
        return QStringLiteral("Η μεταφορά κοστίζει συνολικά %1 περισσότερα· δεν αποσβένεται.")
            .arg(euros(-transfer.netSaving));
    }
    if (transfer.netSaving == 0) {
        return QStringLiteral("Η μεταφορά δεν αλλάζει το σύνολο που πληρώνετε.");
    }
    // A net saving has paid by the last month at the latest, counted with the balances or in cash.
    QString line = QStringLiteral("Καθαρό όφελος %1").arg(euros(transfer.netSaving));
    if (transfer.breakEven) {
        line += QStringLiteral("· η μεταφορά αποσβένεται τον %1 μήνα").arg(ordinal(*transfer.breakEven));
    }
    line += u'.';
    // The full stop is already in place, so this is a sentence of its own, starting with a space.
    // It needs both cash paid today and a month in which the instalments have returned it.
    if (transfer.cashToday > 0 && transfer.cashBreakEven) {
        line += QStringLiteral(" Τα %1 που πληρώνετε σήμερα τα έχουν επιστρέψει οι δόσεις τον %2 μήνα.")
                    .arg(euros(transfer.cashToday), ordinal(*transfer.cashBreakEven));
    }
    return line;
}

} // namespace

TransferReport transferReport(const finance::CurrentLoan& current,
                              const finance::TransferOffer& offer,
                              const finance::LoanTransfer& transfer)
{
    const finance::TransferSide& now = transfer.staying;
    const finance::TransferSide& moved = transfer.moving;
    // Both rates are rounded before they are compared, so that the marks and sentences agree with
    // the figures on screen: 8.124 and 8.121 both read 8.12, give a difference of 0 and count as
    // equal.
    const double stayingPercent = shownPercent(now.aprc);
    const double movingPercent = shownPercent(moved.aprc);
    TransferReport report;
    report.figures.columns = {QStringLiteral("Σημερινό δάνειο"), QStringLiteral("Νέα προσφορά"),
                              QStringLiteral("Διαφορά")};
    report.figures.lines = {
        moneyLine("Ποσό δανείου", now.amount, moved.amount, false),
        moneyLine("Δόση", now.instalment, moved.instalment),
        moneyLine("Τελευταία δόση", now.lastInstalment, moved.lastInstalment),
        moneyLine("Σύνολο τόκων", now.interest, moved.interest),
        moneyLine("Έξοδα", now.costs, moved.costs),
        moneyLine("Συνολικό ποσό προς πληρωμή", now.totalPaid, moved.totalPaid),
    };
    // The offer's own ΣΕΠΠΕ, its costs alone, beside the current loan's; and the rate of charge of moving,
    // which holds the fee too, against the current loan's ΣΕΠΠΕ.
    report.figures.lines.push_back(
        {QStringLiteral("ΣΕΠΠΕ"),
         {percentText(stayingPercent), percentText(shownPercent(transfer.offerAprc)), QString()}});
    report.figures.lines.push_back(
        {QStringLiteral("Πραγματικό κόστος μεταφοράς (%)"),
         {QString(), percentText(movingPercent),
          signedText(movingPercent > stayingPercent, runtime::fixed(movingPercent - stayingPercent)) +
              QStringLiteral(" μονάδες")},
         {QString(), lowerIf(movingPercent < stayingPercent)}});

    report.lines << currentLine(current, now.amount) << offerLine(offer, transfer);
    // The table shows the bare instalment, while the sentences add the monthly fee: 432.50 with a
    // fee of 2 is compared as 434.50.
    const Cents monthlyFee = finance::roundedCents(offer.monthlyFee * 100);
    const Cents movedMonth = moved.instalment + monthlyFee;
    const auto longer = static_cast<long long>(offer.months - current.monthsLeft);
    // A lower month bought with a longer term and a higher total gets one sentence in place of the
    // usual two. Going from 450.00 over 60 months to 332.00 with the fee over 96, at a net loss,
    // it tells of 118.00 less a month and 36 more instalments. If one of the three conditions
    // fails, the usual sentences are used.
    if (longer > 0 && movedMonth < now.instalment && transfer.netSaving < 0) {
        report.lines << QStringLiteral(
                            "Η δόση πέφτει κατά %1, αλλά πληρώνετε %2 %3 και συνολικά %4 περισσότερα.")
                            .arg(euros(now.instalment - movedMonth), countText(longer, "δόση", "δόσεις"),
                                 longer == 1 ? QStringLiteral("περισσότερη") : QStringLiteral("περισσότερες"),
                                 euros(-transfer.netSaving));
    } else {
        report.lines << instalmentLine(now.instalment, movedMonth, monthlyFee > 0) << savingLine(transfer);
        // The total and the rate of charge can point opposite ways, and the two branches explain
        // each such case. When they agree, or either is level, nothing is added.
        if (transfer.netSaving > 0 && movingPercent > stayingPercent) {
            report.lines << QStringLiteral("Στο σύνολο κερδίζετε %1, αλλά το πραγματικό κόστος της μεταφοράς "
                                           "(%2) είναι μεγαλύτερο από του σημερινού δανείου (%3): τα έξοδα "
                                           "πληρώνονται τώρα και το όφελος έρχεται αργότερα.")
                                .arg(euros(transfer.netSaving), percentText(movingPercent),
                                     percentText(stayingPercent));
        } else if (transfer.netSaving < 0 && movingPercent < stayingPercent) {
            report.lines << QStringLiteral(
                                "Το πραγματικό κόστος της μεταφοράς (%1) είναι μικρότερο από του "
                                "σημερινού δανείου (%2), αλλά στο σύνολο πληρώνετε %3 περισσότερα.")
                                .arg(percentText(movingPercent), percentText(stayingPercent),
                                     euros(-transfer.netSaving));
        }
    }
    // Exactly 12 months left takes the lower limit. The test below is strict, so a fee of 1 % with
    // 24 months left brings no warning, while the same fee with 12 left does.
    const double feeLimit = current.monthsLeft <= 12 ? 0.005 : 0.01;
    if (current.earlyRepaymentFee > feeLimit) {
        report.lines << QStringLiteral("Για καταναλωτική πίστη σταθερού επιτοκίου η αποζημίωση πρόωρης "
                                       "εξόφλησης δεν μπορεί να υπερβαίνει το 1 % του ποσού (%1 % αν "
                                       "απομένει έως ένα έτος).")
                            .arg(runtime::numberText(0.5));
    }
    report.lines << QStringLiteral("Η δόση υπολογίζεται από το υπόλοιπο και τους μήνες· αν διαφέρει από της "
                                   "τράπεζας, ελέγξτε τα στοιχεία.");
    return report;
}

} // namespace rivokal
