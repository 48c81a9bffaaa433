#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

// The finance fuzzer's seeds, written by the fuzzer's own draws: a seed is the values the fuzzer should
// draw from it, in the order it draws them.
namespace finance_fuzzing {

// Answers each draw with the next value of the seed and writes the bytes from which FuzzedDataProvider
// gives it, then reads those bytes back through FuzzedDataProvider, so that what a draw returns here is
// what the fuzzer draws from the seed. Where a draw offers alternatives (oneOf), the one written is the
// one whose values come closest to the seed's. error() says how far the values drawn are from the
// seed's, so that a seed the draws can no longer give is refused rather than written wrong.
class SeedWriter {
public:
    explicit SeedWriter(std::vector<double> values) : m_values(std::move(values)) {}

    template <typename T> T ConsumeIntegralInRange(T lowest, T highest)
    {
        const double wanted = next();
        const double within =
            std::clamp(std::round(wanted), static_cast<double>(lowest), static_cast<double>(highest));
        const std::uint64_t range = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest);
        const std::size_t size = bytesFor(range);
        writeWhole(static_cast<std::uint64_t>(static_cast<T>(within)) - static_cast<std::uint64_t>(lowest),
                   size);
        return readBack(size, wanted, [&](FuzzedDataProvider& input) {
            return input.ConsumeIntegralInRange<T>(lowest, highest);
        });
    }

    bool ConsumeBool()
    {
        const double wanted = next();
        writeWhole(wanted != 0 ? 1 : 0, 1);
        return readBack(1, wanted, [](FuzzedDataProvider& input) { return input.ConsumeBool(); });
    }

    template <typename T> T ConsumeFloatingPointInRange(T lowest, T highest)
    {
        const double wanted = next();
        // As FuzzedDataProvider does: a range wider than the type holds is taken in halves.
        const bool halves = highest > 0 && lowest < 0 && highest > lowest + std::numeric_limits<T>::max();
        const T range = halves ? highest / 2 - lowest / 2 : highest - lowest;
        T base = lowest;
        if (halves) {
            const bool upper = wanted >= lowest + range;
            writeWhole(upper ? 1 : 0, 1);
            base += upper ? range : 0;
        }
        const long double share =
            range > 0 ? std::clamp((static_cast<long double>(wanted) - base) / range, 0.0L, 1.0L) : 0.0L;
        constexpr auto most = std::numeric_limits<std::uint64_t>::max();
        writeWhole(share >= 1 ? most : static_cast<std::uint64_t>(share * most + 0.5L), 8);
        return readBack(halves ? 9 : 8, wanted, [&](FuzzedDataProvider& input) {
            return input.ConsumeFloatingPointInRange<T>(lowest, highest);
        });
    }

    template <typename T> T ConsumeFloatingPoint()
    {
        return ConsumeFloatingPointInRange(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    }

    // The seed names the value picked; an enumerator by its number.
    template <typename T> T PickValueInArray(std::initializer_list<const T> list)
    {
        const double wanted = next();
        const auto found =
            std::find_if(list.begin(), list.end(), [&](T value) { return number(value) == wanted; });
        const std::uint64_t index =
            found == list.end() ? 0 : static_cast<std::uint64_t>(found - list.begin());
        const std::size_t size = bytesFor(list.size() - 1);
        writeWhole(index, size);
        return readBack(size, wanted,
                        [&](FuzzedDataProvider& input) { return input.PickValueInArray(list); });
    }

    // The values the seed has left to give: where the fuzzer draws while bytes remain, it draws them all.
    std::size_t remaining_bytes() const { return m_values.size() - m_next; }

    // The alternative whose values come closest to the seed's, and the bytes that pick it: the whole
    // number 0..n-1 that oneOf reads from FuzzedDataProvider.
    template <typename... Alternatives> auto oneOf(Alternatives... alternatives)
    {
        const State start{m_next, m_stream.size(), m_error};
        constexpr std::size_t count = sizeof...(Alternatives);
        std::size_t best = 0;
        double bestError = std::numeric_limits<double>::infinity();
        std::size_t index = 0;
        const auto attempt = [&](auto& alternative) {
            restore({start.next, start.bytes, 0});
            writeWhole(index, bytesFor(count - 1));
            alternative();
            if (m_error < bestError) {
                bestError = m_error;
                best = index;
            }
            ++index;
        };
        (attempt(alternatives), ...);
        restore({start.next, start.bytes, 0});
        writeWhole(best, bytesFor(count - 1));
        std::common_type_t<std::invoke_result_t<Alternatives>...> drawn{};
        index = 0;
        const auto run = [&](auto& alternative) {
            if (index++ == best) {
                drawn = alternative();
            }
        };
        (run(alternatives), ...);
        m_error = std::max(start.error, m_error);
        return drawn;
    }

    // The seed's bytes, as FuzzedDataProvider reads them: its whole numbers from the end.
    std::vector<std::uint8_t> bytes() const { return {m_stream.rbegin(), m_stream.rend()}; }

    // The largest relative difference between a value of the seed and the one drawn for it; infinite
    // when a draw found no value left.
    double error() const { return m_error; }

private:
    struct State {
        std::size_t next;
        std::size_t bytes;
        double error;
    };

    template <typename T> static double number(T value)
    {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
        } else {
            return static_cast<double>(value);
        }
    }

    // The bytes FuzzedDataProvider reads for a whole number of this range: as many as the range needs.
    static std::size_t bytesFor(std::uint64_t range)
    {
        std::size_t size = 0;
        while (size < 8 && (range >> (8 * size)) > 0) {
            ++size;
        }
        return size;
    }

    double next()
    {
        if (m_next == m_values.size()) {
            m_error = std::numeric_limits<double>::infinity();
            return 0;
        }
        return m_values[m_next++];
    }

    // The most significant byte first: FuzzedDataProvider reads it first, from the end of the seed.
    void writeWhole(std::uint64_t value, std::size_t size)
    {
        for (std::size_t byte = size; byte > 0; --byte) {
            m_stream.push_back(static_cast<std::uint8_t>(value >> (8 * (byte - 1))));
        }
    }

    // What FuzzedDataProvider draws from the last bytes written, measured against the value wanted.
    template <typename Draw>
    std::invoke_result_t<Draw, FuzzedDataProvider&> readBack(std::size_t size, double wanted, Draw draw)
    {
        const std::vector<std::uint8_t> last(m_stream.rbegin(),
                                             m_stream.rbegin() + static_cast<std::ptrdiff_t>(size));
        FuzzedDataProvider input(last.data(), last.size());
        const auto drawn = draw(input);
        const double got = number(drawn);
        const double error = got == wanted ? 0
                             : wanted == 0 ? std::numeric_limits<double>::infinity()
                                           : std::fabs(got - wanted) / std::fabs(wanted);
        m_error = std::max(m_error, error);
        return drawn;
    }

    void restore(const State& state)
    {
        m_next = state.next;
        m_stream.resize(state.bytes);
        m_error = state.error;
    }

    std::vector<double> m_values;
    std::size_t m_next = 0;
    std::vector<std::uint8_t> m_stream; // in the order the fuzzer reads it
    double m_error = 0;
};

template <typename... Alternatives> auto oneOf(SeedWriter& writer, Alternatives... alternatives)
{
    return writer.oneOf(alternatives...);
}

} // namespace finance_fuzzing
