#pragma once

#include <chrono>
#include <string>

// The limits that the run time and both programs share, each stated here alone (header only, no Qt), so
// that an engine, a box and a refusal always agree.
namespace runtime {

// The span of the run time's dates: no date outside it is read, counted or shown.
inline constexpr std::chrono::year_month_day firstDate{std::chrono::year{1900}, std::chrono::January,
                                                       std::chrono::day{1}};
inline constexpr std::chrono::year_month_day lastDate{std::chrono::year{2199}, std::chrono::December,
                                                      std::chrono::day{31}};

// The months of that span: no loan or deposit that starts and ends inside it lasts longer.
inline constexpr int monthsOfDates = (int{lastDate.year()} - int{firstDate.year()} + 1) * 12;

// The most periods a schedule has.
inline constexpr int longestTerm = 32767;

// The span's years as a failure says them: "1900 to 2199".
inline std::string yearsOfDates()
{
    return std::to_string(int{firstDate.year()}) + " to " + std::to_string(int{lastDate.year()});
}

} // namespace runtime
