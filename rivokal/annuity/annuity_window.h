#pragma once

#include "rivokal/annuity/annuity_member.h"
#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>
#include <QStringList>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// An annuity window: checks its boxes, asks its member's financial function and shows the answer.
class AnnuityWindow : public QDialog {
public:
    AnnuityWindow(const AnnuityMember& member, const runtime::FailurePolicy& policy);

private:
    void Command1_Click();
    QStringList ReadInput() const;

    const AnnuityMember& m_member;
    const runtime::FailurePolicy& m_policy;
    const runtime::WindowDesign m_design;
    runtime::Form m_form;
};

} // namespace rivokal
