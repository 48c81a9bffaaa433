#include "tarvelon/calculation.h"

#include "runtime/ui/failure_policy.h"
#include "runtime/ui/numbers.h"

namespace tarvelon {
namespace {

template <typename... Visitor> struct Overloaded : Visitor... {
    using Visitor::operator()...;
};

void ask(const Input& input, Variables& variables, const runtime::FailurePolicy& policy)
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

Shown output(const Block& block, const Variables& variables)
{
    return std::visit(Overloaded{
                          [&](const Worded& worded) {
                              return Shown{QString::fromUtf8(worded.prefix) +
                                               runtime::numberText(worded.compute(variables)) +
                                               QString::fromUtf8(worded.suffix),
                                           QString::fromUtf8(worded.title)};
                          },
                          [&](Said said) { return said(variables); },
                      },
                      block.output);
}

} // namespace

void calculate(const Block& block, const runtime::FailurePolicy& policy)
{
    Variables variables;
    for (const Input& input : block.inputs) {
        ask(input, variables, policy);
    }
    if (block.rateStep && variables.r > 1) {
        variables.r = runtime::roundToSingle(double{variables.r} / 100);
    }
    const Shown shown = output(block, variables);
    policy.dialogs().message(shown.prompt, runtime::MessageStyle::Plain, shown.title);
}

} // namespace tarvelon
