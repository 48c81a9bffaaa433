#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The appreciation and depreciation window.
class Form5 : public QDialog {
public:
    static const runtime::WindowDesign design;

    explicit Form5(const runtime::FailurePolicy& policy);

private:
    void Command1_Click();
    void ReadInput(QString& cap1Str, QString& cap2Str, QString& yStr) const;

    const runtime::FailurePolicy& m_policy;
    runtime::Form m_form;
};

} // namespace rivokal
