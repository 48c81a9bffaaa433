#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// Why an operation has no value to give.
enum class FailureKind {
    Conversion,       // a text that is not a number of the wanted type
    Overflow,         // a value beyond the range of its type
    DivisionByZero,   // a quotient or power with a zero divisor
    InvalidOperation, // an operation undefined for its arguments (a negative base under a fractional power)
    NoResult,         // a financial function whose arguments admit no result
};

// The one run-time failure: raised by every operation of the run time that has no value to give.
// Click handlers never see an infinity or a NaN; they see this.
class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}

    FailureKind kind() const noexcept { return m_kind; }

private:
    FailureKind m_kind;
};

} // namespace runtime
