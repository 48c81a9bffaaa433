#pragma once

#include "rivokal/window/calculator_window.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;

namespace runtime {
class ListBox;
}

namespace rivokal {

// A message box, with no icon, that refuses an answer, which is then asked again.
struct Refusal {
    QString prompt;
    QString title;
};

// How a list window asks its values: value i under the prompt prefix + i + suffix.
struct ValueQuestion {
    QString prefix;
    QString suffix;
    std::optional<Refusal> negative = {}; // when given, a negative answer is refused so
};

// What the windows that ask a count of values share: the values asked one by one in input boxes,
// their list, and the result (designs name them List1 and Label2).
class ListWindow : public CalculatorWindow {
protected:
    ListWindow(runtime::WindowDesign design, ValueQuestion question, const runtime::ClickPolicy& policy);

    // The values grow as they are answered, not by the count, since the user may cancel before the
    // last one. Throws runtime::Cancelled when the user cancels.
    std::vector<double> GetValues(std::int64_t count) const;
    // Lists the values, each after its ordinal: "1.\t…".
    void AddToList(const std::vector<double>& a);
    // Empties every box, the list and the result.
    void InitialiseCommands();

private:
    ValueQuestion m_question;
    std::vector<QLineEdit*> m_boxes;
    runtime::ListBox& m_list;
};

} // namespace rivokal
