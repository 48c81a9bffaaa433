/*
 * Runs click handlers and asks for their numbers. The ask methods share one loop that shows an
 * input box, converts the answer and asks again after a refusal; a cancelled box leaves that loop
 * as a Cancelled exception. guard() catches it silently and turns calculation failures into a
 * message, so asking belongs inside a guarded handler.
 */
#include "runtime/ui/click_policy.h"

#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"

#include <new>
#include <type_traits>

namespace runtime {

ClickPolicy::ClickPolicy(Dialogs& dialogs, FailureTexts texts) : m_dialogs(dialogs), m_texts(std::move(texts))
{
}

void ClickPolicy::guard(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const Cancelled&) {
    } catch (const Failure& failure) {
        m_dialogs.message(failure.kind() == FailureKind::Overflow ? m_texts.overflow : m_texts.noResult,
                          m_texts.style, m_texts.failureTitle);
    } catch (const std::bad_alloc&) {
        // A request too large to serve is an overflow to the user, never the end of the program.
        m_dialogs.message(m_texts.overflow, m_texts.style, m_texts.failureTitle);
    }
}

template <typename Number>
Number ClickPolicy::ask(const QString& prompt, const QString& title, Number (*convert)(const QString&)) const
{
    for (;;) {
        const std::optional<QString> answer = m_dialogs.input(prompt, title);
        if (!answer) {
            // Thrown outside the try below, so it leaves the loop and ends the whole handler, not
            // just this question.
            throw Cancelled{};
        }
        try {
            return convert(*answer);
        } catch (const Failure& failure) {
            // Range has its own text for whole numbers alone: an overflow in askInteger() shows
            // outOfRange, while one in askDouble() or askSingle() shows notANumber.
            const bool countOutOfRange =
                std::is_integral_v<Number> && failure.kind() == FailureKind::Overflow;
            m_dialogs.message(countOutOfRange ? m_texts.outOfRange : m_texts.notANumber, m_texts.style,
                              m_texts.refusalTitle);
        }
    }
}

double ClickPolicy::askDouble(const QString& prompt, const QString& title) const
{
    return ask<double>(prompt, title, parseDouble);
}

float ClickPolicy::askSingle(const QString& prompt, const QString& title) const
{
    return ask<float>(prompt, title, parseSingle);
}

std::int16_t ClickPolicy::askInteger(const QString& prompt, const QString& title) const
{
    return ask<std::int16_t>(prompt, title, parseInteger);
}

} // namespace runtime
