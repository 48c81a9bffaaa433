/*
 * Builds the help window from a design with a single list and fills that list once, at
 * construction.
 */
#include "rivokal/help/help_window.h"

#include "runtime/ui/list_box.h"

namespace rivokal {

runtime::WindowDesign helpWindowDesign()
{
    using namespace runtime;
    using enum ControlKind;
    // clang-format off
    return {
        "HelpWindow", "Βοήθεια", 8400, 5400, colours::inactiveCaptionText, WindowStyle::Sizable,
        Placement::CentreOfScreen,
        {
            {ListBox, "List1", "Βοήθεια", 120, 120, 8160, 5160, fonts::regular975, {}, {}, {}, Anchor::Grows},
        },
        {"List1"},
        "List1",
    };
    // clang-format on
}

HelpWindow::HelpWindow(const QStringList& lines) : m_form(*this, helpWindowDesign())
{
    // The name and type must match the list in the design; m_form is initialised before this body
    // runs.
    m_form.control<runtime::ListBox>("List1").setLines(lines);
}

} // namespace rivokal
