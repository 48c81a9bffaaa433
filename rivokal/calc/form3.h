#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The compound interest window.
class Form3 : public QDialog {
public:
    static const runtime::WindowDesign design;

    explicit Form3(const runtime::FailurePolicy& policy);

private:
    void Command1_Click();

    const runtime::FailurePolicy& m_policy;
    runtime::Form m_form;
};

} // namespace rivokal
