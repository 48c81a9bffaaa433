#pragma once

#include "tarvelon/blocks.h"

namespace runtime {
class FailurePolicy;
}

namespace tarvelon {

// Runs one block: asks its inputs, turns a typed percentage into a fraction where the block says so,
// computes and shows the result. Throws runtime::Failure when there is no result and
// runtime::Cancelled when the user cancels an input box.
void calculate(const Block& block, const runtime::FailurePolicy& policy);

} // namespace tarvelon
