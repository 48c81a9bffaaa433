#pragma once

#include "tarvelon/formulas.h"

#include <cstdint>
#include <variant>
#include <vector>

// The blocks of Calculate as data: one row per option, in the order the option chain tests them.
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

// Where an answer goes; its type is the conversion: a 32-bit float, a 16-bit count, or a list of
// n 32-bit floats asked one by one.
using Variable = std::variant<float Variables::*, std::int16_t Variables::*, std::vector<float> Variables::*>;

struct Input {
    const char* prompt;
    const char* title;
    Variable variable;
};

// A value that the output step words as prefix, number text and suffix, under the title.
struct Worded {
    float (*compute)(const Variables&);
    const char* prefix;
    const char* suffix;
    const char* title;
};

// A block that words its own message.
using Said = Shown (*)(const Variables&);

struct Block {
    const char* option;
    std::vector<Input> inputs;
    bool rateStep; // a typed rate above 1 is a percentage
    std::variant<Worded, Said> output;
};

// Option1 to Option11.
const std::vector<Block>& blocks();

} // namespace tarvelon
