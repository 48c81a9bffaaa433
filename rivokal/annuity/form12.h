#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>
#include <cstdint>
#include <vector>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The net present value window: asks each payment, lists them and shows their value now.
class Form12 : public QDialog {
public:
    static const runtime::WindowDesign design;

    explicit Form12(const runtime::FailurePolicy& policy);

private:
    void Command1_Click();
    void ReadInput(QString& np, QString& rt) const;
    void InitialiseCommands();
    std::vector<double> GetValues(std::int16_t count) const;
    void AddToList(const std::vector<double>& a);

    const runtime::FailurePolicy& m_policy;
    runtime::Form m_form;
};

} // namespace rivokal
