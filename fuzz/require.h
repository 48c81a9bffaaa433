#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise is a finding: say which one and stop, so libFuzzer keeps the input.
inline void require(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// What every schedule keeps, and every list of its years: the invariant broken, in words, is a finding.
inline void requireInvariant(const char* broken)
{
    require(broken == nullptr, broken);
}
