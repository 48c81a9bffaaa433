#pragma once

#include "rivokal/annuity/annuity_member.h"
#include "runtime/ui/design.h"

namespace rivokal {

// The design of an annuity window: the member's places and captions in the layout all members share.
runtime::WindowDesign annuityDesign(const AnnuityMember& member);

} // namespace rivokal
