#include "rivokal/loan_cost/loan_comparison.h"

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

QString sentence(const char* loan, const std::array<Cents, comparedFigures>& figures)
{
    return QStringLiteral("Δάνειο %1: συνολικά %2, ΣΕΠΠΕ %3.")
        .arg(QString::fromUtf8(loan), shown(figures[aprcFigure - 1], aprcFigure - 1),
             shown(figures[aprcFigure], aprcFigure));
}

} // namespace

LoanComparison compareLoans(const finance::LoanCost& a, const std::optional<finance::LoanCost>& b)
{
    const std::array<Cents, comparedFigures> ofA = figuresOf(a);
    LoanComparison comparison{};
    comparison.summary = sentence(loanNames[0], ofA);
    if (!b) {
        for (std::size_t figure = 0; figure < comparedFigures; ++figure) {
            comparison.figures[figure] = {shown(ofA[figure], figure), {}, {}, Lower::Neither};
        }
        return comparison;
    }
    const std::array<Cents, comparedFigures> ofB = figuresOf(*b);
    for (std::size_t figure = 0; figure < comparedFigures; ++figure) {
        const Cents difference = ofB[figure] - ofA[figure];
        comparison.figures[figure] = {shown(ofA[figure], figure), shown(ofB[figure], figure),
                                      signedShown(difference, figure),
                                      difference < 0   ? Lower::B
                                      : difference > 0 ? Lower::A
                                                       : Lower::Neither};
    }
    comparison.summary += u' ' + sentence(loanNames[1], ofB);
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
