#pragma once

#include "rivokal/annuity/annuity_member.h"
#include "rivokal/menu/calculator_window.h"

#include <QStringList>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// An annuity window: checks its boxes, asks its member's financial function and shows the answer.
class AnnuityWindow : public CalculatorWindow {
public:
    AnnuityWindow(const AnnuityMember& member, const runtime::FailurePolicy& policy);

private:
    void Command1_Click() override;
    QStringList ReadInput() const;

    const AnnuityMember& m_member;
};

} // namespace rivokal
