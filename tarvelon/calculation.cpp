/*
 * Runs one block from its table row: the typed answers fill a fresh Variables, the rate becomes a
 * fraction if the row says so, and the outcome goes to the dialogs as one message. ask and output
 * both visit a variant, so the type stored in the row picks the conversion and the wording. Inputs
 * are asked in row order, and a list reads n, so n has to be answered before it.
 */
#include "tarvelon/calculation.h"

#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

namespace tarvelon {
namespace {

// std::visit calls the lambda that matches the type held; an alternative without one fails to
// compile.
template <typename... Visitor> struct Overloaded : Visitor... {
    using Visitor::operator()...;
};
// Compilers without deduction of aggregate templates from their initialisers need it spelled out.
template <typename... Visitor> Overloaded(Visitor...) -> Overloaded<Visitor...>;

void ask(const Input& input, Variables& variables, const runtime::ClickPolicy& policy)
{
    const QString prompt = QString::fromUtf8(input.prompt);
    const QString title = QString::fromUtf8(input.title);
    std::visit(
        Overloaded{
            [&](float Variables::*single) { variables.*single = policy.askSingle(prompt, title); },
            [&](std::int16_t Variables::*count) { variables.*count = policy.askInteger(prompt, title); },
            [&](std::vector<float> Variables::*list) {
                // The list grows by answers given, never by the count alone.
                for (int index = 1; index <= variables.n; ++index) {
                    (variables.*list).push_back(policy.askSingle(prompt, title));
                }
            },
        },
        input.variable);
}

Message output(const Block& block, const Variables& variables)
{
    return std::visit(Overloaded{
                          [&](const ValueMessage& valueMessage) {
                              return Message{QString::fromUtf8(valueMessage.prefix) +
                                                 runtime::numberText(valueMessage.compute(variables)) +
                                                 QString::fromUtf8(valueMessage.suffix),
                                             QString::fromUtf8(valueMessage.title)};
                          },
                          [&](OwnMessage ownMessage) { return ownMessage(variables); },
                      },
                      block.output);
}

} // namespace

void calculate(const Block& block, const runtime::ClickPolicy& policy)
{
    Variables variables;
    for (const Input& input : block.inputs) {
        ask(input, variables, policy);
    }
    // Strictly above 1: 12 becomes 0.12 and 1.5 becomes 0.015, while 1 stays a whole 100 % and a
    // negative rate is left alone.
    if (block.typedRate == TypedRate::PercentAboveOne && variables.r > 1) {
        variables.r = runtime::roundToSingle(double{variables.r} / 100);
    }
    // Computed before the result box is shown, so a Failure thrown here leaves no half-made
    // result.
    const Message message = output(block, variables);
    policy.dialogs().message(message.prompt, runtime::MessageStyle::Plain, message.title);
}

} // namespace tarvelon
