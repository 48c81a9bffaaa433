#include "tarvelon/formulas.h"

#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"

namespace tarvelon {

using runtime::divide;
using runtime::multiply;
using runtime::power;
using runtime::roundToSingle;

float tokos(float k, float r, std::int16_t days)
{
    // Carried in 64 bits and rounded once, at the end.
    return roundToSingle(double{k} * r * days / 36000);
}

float anatokismos(float k, float r, std::int16_t n)
{
    return roundToSingle(multiply(power(double{r} / 100 + 1, n), k));
}

float mesoepitokio(const std::vector<float>& pinepitokion)
{
    if (pinepitokion.empty()) {
        throw runtime::Failure(runtime::FailureKind::NoResult, "an average of no rates");
    }
    // The n-th root of the product of the yearly factors; the product is kept as a 32-bit float,
    // rounded after every year.
    float product = 1;
    for (const float rate : pinepitokion) {
        product = roundToSingle((double{rate} / 100 + 1) * product);
    }
    const double e = 1.0 / static_cast<double>(pinepitokion.size());
    return roundToSingle((power(product, e) - 1) * 100);
}

Message posostoq(float k, float Kn, std::int16_t n)
{
    const double e = divide(1, n);
    const float q = roundToSingle((power(divide(Kn, k), e) - 1) * 100);
    const QString number = runtime::numberText(q);
    if (Kn > k) {
        return {QStringLiteral("To pososto ipertimisis einai: q= ") + number,
                QStringLiteral("Pososto Ipertimisis")};
    }
    return {QStringLiteral("To pososto ipotimisis einai: q= ") + number,
            QStringLiteral("Pososto Ipotimisis")};
}

} // namespace tarvelon
