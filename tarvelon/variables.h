#pragma once

#include <cstdint>
#include <vector>

namespace tarvelon {

// The variables of one click of Calculate, all zero when it starts.
struct Variables {
    float k = 0;
    float Kn = 0;
    float r = 0;
    std::int16_t days = 0;
    std::int16_t n = 0;
    std::vector<float> pinepitokion; // one rate per year, asked n times
    float pmt = 0;
    float pv = 0;
    float fv = 0;
    float type = 0;
};

} // namespace tarvelon
