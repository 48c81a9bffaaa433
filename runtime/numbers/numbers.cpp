/*
 * Narrows doubles to smaller types and does arithmetic that throws a Failure where plain floating
 * point would give an infinity or a NaN. The operations hand their result to checked, which tells
 * the two apart; operands that need a more exact kind of failure are tested before computing.
 */
#include "runtime/numbers/numbers.h"

#include "runtime/failure.h"

#include <cmath>

namespace runtime {

float roundToSingle(double value)
{
    // The midpoint between the largest float and 2^128: at and beyond it a value rounds to infinity.
    constexpr double limit = 0x1.ffffffp+127;
    // Written as a negation so that NaN, for which each comparison is false, throws too.
    if (!(std::fabs(value) < limit)) {
        throw Failure(FailureKind::Overflow, "value beyond the 32-bit float range");
    }
    return static_cast<float>(value);
}

std::int16_t roundToInt16(double value)
{
    const double rounded = std::round(value);
    // Tested after rounding, so 32767.4 passes and 32767.5 throws, and before the cast, which is
    // undefined for a value out of range.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        throw Failure(FailureKind::Overflow, "value beyond the 16-bit integer range");
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t roundToInt32(double value)
{
    const double rounded = std::round(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw Failure(FailureKind::Overflow, "value beyond the 32-bit integer range");
    }
    return static_cast<std::int32_t>(rounded);
}

double truncate(double value)
{
    return std::trunc(value);
}

double power(double x, double y)
{
    // std::pow gives 1 for NaN to the power 0 and would hide the NaN.
    if (std::isnan(x) || std::isnan(y)) {
        throw Failure(FailureKind::InvalidOperation, "power of an undefined value");
    }
    // Left to checked, the infinity from std::pow would count as Overflow.
    if (x == 0 && y < 0) {
        throw Failure(FailureKind::DivisionByZero, "zero raised to a negative power");
    }
    if (x < 0 && std::trunc(y) != y) {
        throw Failure(FailureKind::InvalidOperation, "negative base under a fractional power");
    }
    return checked(std::pow(x, y));
}

double checked(double value)
{
    if (std::isnan(value)) {
        throw Failure(FailureKind::InvalidOperation, "undefined result");
    }
    if (std::isinf(value)) {
        throw Failure(FailureKind::Overflow, "result beyond the 64-bit range");
    }
    return value;
}

double add(double a, double b)
{
    return checked(a + b);
}

double subtract(double a, double b)
{
    return checked(a - b);
}

double multiply(double a, double b)
{
    return checked(a * b);
}

double divide(double a, double b)
{
    // Comes first so that 0/0 counts as division by zero, not as an undefined result.
    if (b == 0) {
        throw Failure(FailureKind::DivisionByZero, "division by zero");
    }
    return checked(a / b);
}

} // namespace runtime
