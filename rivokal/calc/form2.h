#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The simple interest window.
class form2 : public QDialog {
public:
    static const runtime::WindowDesign design;

    explicit form2(const runtime::FailurePolicy& policy);

private:
    void Command1_Click();

    const runtime::FailurePolicy& m_policy;
    runtime::Form m_form;
};

} // namespace rivokal
