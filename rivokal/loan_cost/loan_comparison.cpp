#include "rivokal/loan_cost/loan_comparison.h"

#include "rivokal/window/term_text.h"
#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"

#include <cmath>

namespace rivokal {
namespace {

using finance::Cents;

constexpr std::size_t aprcFigure = comparedFigures - 1;

// The ΣΕΠΠΕ in hundredths of a percent, rounded once from the root, halves up.
Cents aprcHundredths(double aprc)
{
    const double hundredths = std::floor(aprc * 10000 + 0.5);
    if (!(hundredths <= 1e14)) {
        throw runtime::Failure(runtime::FailureKind::Overflow, "a rate of charge above 10^12 %");
    }
    return static_cast<Cents>(hundredths);
}

// Each figure of a loan in hundredths: of the currency, or of a percent for the ΣΕΠΠΕ.
std::array<Cents, comparedFigures> figuresOf(const finance::LoanCost& cost)
{
    return {cost.instalment, cost.lastInstalment, cost.monthlyPayment, cost.interest,
            cost.fees,       cost.costOfCredit,   cost.totalPayable,   aprcHundredths(cost.aprc)};
}

QString shown(Cents hundredths, std::size_t figure)
{
    if (figure == aprcFigure) {
        return runtime::fixed(static_cast<double>(hundredths) / 100) + QStringLiteral(" %");
    }
    return runtime::centsText(hundredths);
}

QString signedShown(Cents hundredths, std::size_t figure)
{
    return (hundredths > 0 ? QStringLiteral("+") : QString()) + shown(hundredths, figure);
}

// The loan as it was read, so that a misread box shows, and what it costs.
QString
sentence(const char* loan, const finance::LoanOffer& offer, const std::array<Cents, comparedFigures>& figures)
{
    return QStringLiteral("Δάνειο %1: %2 με %3 % και εισφορά %4 % για %5· συνολικά %6, ΣΕΠΠΕ %7.")
        .arg(QString::fromUtf8(loan), runtime::fixed(offer.amount), runtime::numberText(offer.rate * 100),
             runtime::numberText(offer.levy * 100), monthsText(offer.months),
             shown(figures[aprcFigure - 1], aprcFigure - 1), shown(figures[aprcFigure], aprcFigure));
}

} // namespace

LoanComparison compareLoans(const finance::LoanOffer& a, const std::optional<finance::LoanOffer>& b)
{
    const std::array<Cents, comparedFigures> ofA = figuresOf(finance::loanCost(a));
    LoanComparison comparison{};
    comparison.summary = sentence(loanNames[0], a, ofA);
    if (!b) {
        for (std::size_t figure = 0; figure < comparedFigures; ++figure) {
            comparison.figures[figure] = {shown(ofA[figure], figure), {}, {}, Lower::Neither};
        }
        return comparison;
    }
    const std::array<Cents, comparedFigures> ofB = figuresOf(finance::loanCost(*b));
    for (std::size_t figure = 0; figure < comparedFigures; ++figure) {
        const Cents difference = ofB[figure] - ofA[figure];
        comparison.figures[figure] = {shown(ofA[figure], figure), shown(ofB[figure], figure),
                                      signedShown(difference, figure),
                                      difference < 0   ? Lower::B
                                      : difference > 0 ? Lower::A
                                                       : Lower::Neither};
    }
    comparison.summary += u'\n' + sentence(loanNames[1], *b, ofB);
    const Lower lowerRate = comparison.figures[aprcFigure].lower;
    const Lower lowerTotal = comparison.figures[aprcFigure - 1].lower;
    if (lowerRate != Lower::Neither && lowerTotal != Lower::Neither && lowerRate != lowerTotal) {
        comparison.summary +=
            QStringLiteral("\nΤο %1 έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα.")
                .arg(QString::fromUtf8(loanNames[lowerRate == Lower::A ? 0 : 1]));
    }
    return comparison;
}

} // namespace rivokal
