/*
 * Works out the cost of one loan or two, turns it into rows of figures ready to show, and words
 * the lines that sum them up. compareLoans pairs each offer with its cost, asks figureRows which
 * rows apply, and reads each row's figure from each loan through the function the row carries.
 * Figures stay whole hundredths until they are shown, so differences and the choice of the lower
 * one rest on the same rounded numbers the reader sees. The lines come last, because the closing
 * warning needs the lower ΣΕΠΠΕ found while the rows were filled.
 */
#include "rivokal/loan_cost/loan_comparison.h"

#include "rivokal/window/count_text.h"
#include "rivokal/window/term_text.h"
#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"

#include <cmath>

namespace rivokal {
namespace {

using finance::Cents;
using finance::LoanCost;
using finance::LoanOffer;

// The ΣΕΠΠΕ in hundredths of a percent, rounded once from the root, halves up.
Cents aprcHundredths(double aprc)
{
    // The rate arrives as a fraction, so a factor of 10000 gives hundredths of a percent: 0.11987
    // becomes 1198.7, then 1199, shown as 11.99 %.
    const double hundredths = std::floor(aprc * 10000 + 0.5);
    // Written as a negated "not above" so that a NaN, which fails every such comparison, is thrown
    // too and never reaches the cast.
    if (!(hundredths <= 1e14)) {
        throw runtime::Failure(runtime::FailureKind::Overflow, "a rate of charge above 10^12 %");
    }
    return static_cast<Cents>(hundredths);
}

// The cost of credit of every 1.000 € lent, to the cent.
Cents costPerThousand(const LoanCost& cost, const LoanOffer& offer)
{
    // The cost is in cents and the amount in euros: 3146.36 on 10000 is 314636 * 1000 / 10000 =
    // 31463.6, rounded to 31464 cents, or 314.64.
    return finance::roundedCents(static_cast<double>(cost.costOfCredit) * 1000 / offer.amount);
}

bool hasGrace(const LoanOffer& offer)
{
    return offer.plan.grace > 0;
}

bool equalPrincipal(const LoanOffer& offer)
{
    return offer.plan.repayment == finance::Repayment::EqualPrincipal;
}

// A loan with its costs, as a column of the comparison takes it.
struct Costed {
    // A reference, so the offer has to outlive this struct; compareLoans meets that by pointing at
    // its own parameters.
    const LoanOffer& offer;
    LoanCost cost;
};

// A row of figures: in hundredths of the currency, or of a percent for the ΣΕΠΠΕ, whose difference is
// in «μονάδες». A row of amounts says nothing of which loan is cheaper where the amounts differ.
enum class Unit { Money, Percent };
// A row finds its figure through a plain function pointer, so the lambdas given for it can capture
// nothing. They return nullopt where the loan has no such figure, which leaves that loan's cell
// and the difference empty.
struct FigureRow {
    QString caption;
    std::optional<Cents> (*of)(const Costed&);
    Unit unit = Unit::Money;
    bool comparesOffersOfTwoAmounts = false;
};

QString shown(Cents hundredths, Unit unit)
{
    if (unit == Unit::Percent) {
        return runtime::fixed(static_cast<double>(hundredths) / 100) + QStringLiteral(" %");
    }
    return runtime::centsText(hundredths);
}

QString shownDifference(Cents hundredths, Unit unit)
{
    // Only the plus is added here: a negative number brings its own minus, and a zero difference
    // goes unsigned.
    const QString sign = hundredths > 0 ? QStringLiteral("+") : QString();
    if (unit == Unit::Percent) {
        return sign + runtime::fixed(static_cast<double>(hundredths) / 100) + QStringLiteral(" μονάδες");
    }
    return sign + runtime::centsText(hundredths);
}

QString name(Lower loan)
{
    // Neither would come out as Β, so callers must rule out a tie before they ask for a name.
    return QString::fromUtf8(loanNames[loan == Lower::A ? 0 : 1]);
}

Lower lowerOf(Cents a, Cents b)
{
    // The inputs are already rounded, so two loans that show the same figure tie even if they
    // differed before rounding.
    return b < a ? Lower::B : a < b ? Lower::A : Lower::Neither;
}

// Whether two loans lend one amount, to the cent.
bool oneAmount(const LoanOffer& a, const LoanOffer& b)
{
    return finance::roundedCents(100 * a.amount) == finance::roundedCents(100 * b.amount);
}

std::vector<FigureRow> figureRows(const Costed& a, const std::optional<Costed>& b)
{
    // One loan with the trait is enough, since both loans share the caption and the row. A missing
    // second loan counts as not having it.
    const auto either = [&](bool (*holds)(const LoanOffer&)) {
        return holds(a.offer) || (b && holds(b->offer));
    };
    std::vector<FigureRow> rows;
    if (either(hasGrace)) {
        rows.push_back({"Δόση χάριτος", [](const Costed& loan) {
                            return hasGrace(loan.offer) ? std::optional(loan.cost.graceInstalment)
                                                        : std::nullopt;
                        }});
    }
    // The caption turns to "first" for both columns as soon as one loan repays equal principal,
    // because that loan's later instalments are not the same as its first.
    rows.push_back({either(equalPrincipal) ? "Πρώτη δόση" : "Δόση",
                    [](const Costed& loan) { return std::optional(loan.cost.instalment); }});
    // clang-format off
    rows.insert(rows.end(), {
        {"Τελευταία δόση",                  [](const Costed& loan) { return std::optional(loan.cost.lastInstalment); }},
        {"Μηνιαία καταβολή (δόση + έξοδα)", [](const Costed& loan) { return std::optional(loan.cost.monthlyPayment); }},
        {"Σύνολο τόκων",                    [](const Costed& loan) { return std::optional(loan.cost.interest); }},
        {"Σύνολο εξόδων",                   [](const Costed& loan) { return std::optional(loan.cost.fees); }},
        {"Συνολικό κόστος πίστωσης",        [](const Costed& loan) { return std::optional(loan.cost.costOfCredit); }},
        {"Συνολικό ποσό προς πληρωμή",      [](const Costed& loan) { return std::optional(loan.cost.totalPayable); }},
        {"ΣΕΠΠΕ",                           [](const Costed& loan) { return std::optional(aprcHundredths(loan.cost.aprc)); },
                                            Unit::Percent, true},
    });
    // clang-format on
    if (b && !oneAmount(a.offer, b->offer)) {
        // With different amounts the totals say little about which loan is dearer, so this row
        // brings both costs to the same base and may name a lower one.
        rows.push_back(
            {"Κόστος ανά 1.000 €",
             [](const Costed& loan) { return std::optional(costPerThousand(loan.cost, loan.offer)); },
             Unit::Money, true});
    }
    return rows;
}

// The loan as it was read, so that a misread box shows, and what it costs.
QString sentence(const char* loan, const Costed& costed)
{
    const LoanOffer& offer = costed.offer;
    QString plan;
    if (equalPrincipal(offer)) {
        plan += QStringLiteral(", σταθερό χρεολύσιο");
    }
    if (hasGrace(offer)) {
        plan += QStringLiteral(", ") +
                countText(static_cast<long long>(offer.plan.grace), "δόση χάριτος", "δόσεις χάριτος");
    }
    if (offer.plan.balloon > 0) {
        plan += QStringLiteral(", υπόλοιπο στη λήξη ") + runtime::fixed(offer.plan.balloon);
    }
    // One arg call with all the texts fills the markers in a single pass, so a percent sign inside
    // an inserted text is not taken for a marker. The plan follows the term directly because it is
    // either empty or starts with its own comma.
    return QStringLiteral("Δάνειο %1: %2 με %3 % και εισφορά %4 % για %5%6· συνολικά %7, ΣΕΠΠΕ %8.")
        .arg(QString::fromUtf8(loan), runtime::fixed(offer.amount), runtime::numberText(offer.rate * 100),
             runtime::numberText(offer.levy * 100), monthsText(offer.months), plan,
             runtime::centsText(costed.cost.totalPayable),
             shown(aprcHundredths(costed.cost.aprc), Unit::Percent));
}

// For how long the loan that pays less a month pays it, against the other.
QString termAgainst(double months, double others)
{
    if (months == others) {
        return QStringLiteral("για την ίδια διάρκεια");
    }
    // The size of the gap is counted here and its direction worded below: 84 months against 60
    // gives 24 more, 60 against 84 gives 24 fewer.
    const auto more = static_cast<long long>(std::abs(months - others));
    return QStringLiteral("για ") + (months > others
                                         ? countText(more, "μήνα περισσότερο", "μήνες περισσότερους")
                                         : countText(more, "μήνα λιγότερο", "μήνες λιγότερους"));
}

// Which of two loans of one amount costs less in all, and which pays less a month and for how long.
QStringList decision(const Costed& a, const Costed& b)
{
    QStringList lines;
    const Lower cheaper = lowerOf(a.cost.totalPayable, b.cost.totalPayable);
    lines << (cheaper == Lower::Neither
                  ? QStringLiteral("Τα δύο κοστίζουν συνολικά το ίδιο.")
                  : QStringLiteral("Το %1 κοστίζει συνολικά %2 λιγότερα.")
                        .arg(name(cheaper),
                             runtime::centsText(std::abs(b.cost.totalPayable - a.cost.totalPayable))));
    // Under equal principal the outlay falls over time, so the compared figure is only the initial
    // one, and the wording says so if either loan is of that kind.
    const QString outlay =
        equalPrincipal(a.offer) || equalPrincipal(b.offer) ? "αρχική μηνιαία καταβολή" : "μηνιαία καταβολή";
    const Lower lighter = lowerOf(a.cost.monthlyPayment, b.cost.monthlyPayment);
    if (lighter == Lower::Neither) {
        lines << QStringLiteral("Τα δύο έχουν την ίδια %1.").arg(outlay);
    } else {
        // Sorting the pair first keeps the difference positive and measures the term from the loan
        // that pays less a month: 322.41 - 247.66 = 74.75.
        const Costed& less = lighter == Lower::A ? a : b;
        const Costed& more = lighter == Lower::A ? b : a;
        lines << QStringLiteral("Το %1 έχει μικρότερη %2 κατά %3, %4.")
                     .arg(name(lighter), outlay,
                          runtime::centsText(more.cost.monthlyPayment - less.cost.monthlyPayment),
                          termAgainst(less.offer.months, more.offer.months));
    }
    return lines;
}

} // namespace

LoanComparison compareLoans(const finance::LoanOffer& a, const std::optional<finance::LoanOffer>& b)
{
    const Costed ofA{a, finance::loanCost(a)};
    const std::optional<Costed> ofB = b ? std::optional<Costed>({*b, finance::loanCost(*b)}) : std::nullopt;
    // A single loan counts as one amount, though without a second figure no row gets a lower side
    // anyway.
    const bool sameAmount = !b || oneAmount(a, *b);
    LoanComparison comparison;
    Lower lowerRate = Lower::Neither;
    for (const FigureRow& row : figureRows(ofA, ofB)) {
        const std::optional<Cents> figureA = row.of(ofA);
        std::optional<Cents> figureB;
        if (ofB) {
            figureB = row.of(*ofB);
        }
        ComparedFigure shownRow{row.caption, figureA ? shown(*figureA, row.unit) : QString(),
                                figureB ? shown(*figureB, row.unit) : QString(), QString(), Lower::Neither};
        if (figureA && figureB) {
            // Subtracting the rounded figures makes the difference agree with the two cells beside
            // it: 1099 - 1199 is -100, shown as -1.00.
            shownRow.difference = shownDifference(*figureB - *figureA, row.unit);
            if (sameAmount || row.comparesOffersOfTwoAmounts) {
                shownRow.lower = lowerOf(*figureA, *figureB);
            }
        }
        // The ΣΕΠΠΕ is the one row in percent, so the unit is enough to pick it out. A second
        // percent row would overwrite this result.
        if (row.unit == Unit::Percent) {
            lowerRate = shownRow.lower;
        }
        comparison.figures.push_back(shownRow);
    }
    comparison.lines << sentence(loanNames[0], ofA);
    if (!ofB) {
        return comparison;
    }
    comparison.lines << sentence(loanNames[1], *ofB);
    // Loans of different amounts stop here, before any line that compares their totals or monthly
    // outlays.
    if (!sameAmount) {
        comparison.lines << QStringLiteral(
            "Τα ποσά διαφέρουν: συγκρίνετε το ΣΕΠΠΕ και το κόστος ανά 1.000 € δανείου.");
        return comparison;
    }
    comparison.lines << decision(ofA, *ofB);
    const Lower lowerTotal = lowerOf(ofA.cost.totalPayable, ofB->cost.totalPayable);
    // A tie in either measure gives no warning; it appears only when one loan has the lower rate
    // and the other the lower total.
    if (lowerRate != Lower::Neither && lowerTotal != Lower::Neither && lowerRate != lowerTotal) {
        comparison.lines << QStringLiteral("Το %1 έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα.")
                                .arg(name(lowerRate));
    }
    return comparison;
}

} // namespace rivokal
