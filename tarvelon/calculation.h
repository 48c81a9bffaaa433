#pragma once

#include "tarvelon/blocks.h"

namespace runtime {
class ClickPolicy;
}

namespace tarvelon {

// Runs one block: asks its inputs, turns a typed percentage into a fraction where the block says so,
// computes and shows the result. Throws runtime::Failure when there is no result and
// runtime::Cancelled when the user cancels an input box.
void calculate(const Block& block, const runtime::ClickPolicy& policy);

} // namespace tarvelon
