#pragma once

#include "runtime/ui/form.h"

#include <QWidget>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace runtime {
class ClickPolicy;
}

namespace tarvelon {

// Tarvelon's only window: pick an option, press Calculate, answer the input boxes, read the result.
class Form1 : public QWidget {
public:
    explicit Form1(const runtime::ClickPolicy& policy);

private:
    void Calculate_Click();
    void Clear_Click();
    void Exit_Click();

    const runtime::ClickPolicy& m_policy;
    const runtime::Form m_form;
    std::vector<const QRadioButton*> m_blockOptions; // the option of each block, in block order
    QButtonGroup& m_options;
};

} // namespace tarvelon
