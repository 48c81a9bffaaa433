#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The program's own formulas: pure functions of the typed values. Each throws runtime::Failure where
// the values admit no result, so that the window can say so instead of showing a number.
namespace tarvelon {

// What a message box shows: its prompt and its title.
struct Message {
    QString prompt;
    QString title;

    friend bool operator==(const Message&, const Message&) = default;
};

// Simple interest on k at the yearly percentage r over days of a 360-day year.
float tokos(float k, float r, std::int16_t days);

// k compounded n years at the yearly percentage r.
float anatokismos(float k, float r, std::int16_t n);

// The yearly percentage that compounds to the same amount as the yearly percentages pinepitokion.
float mesoepitokio(const std::vector<float>& pinepitokion);

// The yearly appreciation (Kn above k) or depreciation percentage of a good bought at k and resold
// at Kn after n years, worded for the message box.
Message posostoq(float k, float Kn, std::int16_t n);

} // namespace tarvelon
