/*
 * Wraps the fuzzer's raw bytes in a FuzzedDataProvider for fuzzFinance, whose first draw picks the
 * target.
 */
#include "fuzz/finance_fuzzer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    finance_fuzzing::fuzzFinance(input);
    return 0;
}
