#pragma once

#include "runtime/failure.h"

#include <optional>
#include <ostream>

// How every test asserts that a computation fails, and with which kind. It needs neither Qt nor
// GoogleTest, so the financial functions' tests use it as the widget tests do.
namespace runtime {

// Test failures name the kind instead of showing its number.
inline void PrintTo(FailureKind kind, std::ostream* out)
{
    switch (kind) {
    case FailureKind::Conversion:
        *out << "Conversion";
        return;
    case FailureKind::Overflow:
        *out << "Overflow";
        return;
    case FailureKind::DivisionByZero:
        *out << "DivisionByZero";
        return;
    case FailureKind::InvalidOperation:
        *out << "InvalidOperation";
        return;
    case FailureKind::NoResult:
        *out << "NoResult";
        return;
    }
}

namespace testing {

// The kind of the Failure a call raised; nothing when it returned. Compare it with the kind the
// call must raise: EXPECT_EQ(failureOf([] { return divide(1, 0); }), FailureKind::DivisionByZero).
template <typename Call> std::optional<FailureKind> failureOf(const Call& call)
{
    try {
        call();
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

} // namespace testing
} // namespace runtime
