#pragma once

#include "tarvelon/formulas.h"
#include "tarvelon/variables.h"

#include <cstdint>
#include <variant>
#include <vector>

// The blocks of Calculate as data: one row per option, in the order the option chain tests them.
namespace tarvelon {

// Where an answer goes; its type is the conversion: a 32-bit float, a 16-bit count, or a list of
// n 32-bit floats asked one by one.
using Variable = std::variant<float Variables::*, std::int16_t Variables::*, std::vector<float> Variables::*>;

struct Input {
    const char* prompt;
    const char* title;
    Variable variable;
};

// A value that the output step words as prefix, number text and suffix, under the title.
struct ValueMessage {
    float (*compute)(const Variables&);
    const char* prefix;
    const char* suffix;
    const char* title;
};

// A block that words its own message.
using OwnMessage = Message (*)(const Variables&);

// What a block makes of the rate typed: the value as it stands, or a percentage when it is above 1
// (divided by 100 then), as the annuity blocks take it.
enum class TypedRate { AsIs, PercentAboveOne };

struct Block {
    const char* option;
    std::vector<Input> inputs;
    TypedRate typedRate;
    std::variant<ValueMessage, OwnMessage> output;
};

// Option1 to Option11.
const std::vector<Block>& blocks();

} // namespace tarvelon
