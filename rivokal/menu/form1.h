#pragma once

#include "rivokal/help/help_desk.h"
#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QWidget>
#include <cstdint>
#include <vector>

namespace runtime {
class ClickPolicy;
class ListBox;
} // namespace runtime

namespace rivokal {

// The menu window: picks one of the functions, opens its calculator window modally, shows its help in
// the menu's list, and by F1 in the window it opened.
class Form1 : public QWidget {
public:
    Form1(std::vector<MenuFunction> functions, QString helpDirectory, const runtime::ClickPolicy& policy);

    std::int16_t functionIndex() const { return m_functionIndex; }

private:
    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void ReadHelpFile(const QString& str);

    std::vector<MenuFunction> m_functions;
    const runtime::ClickPolicy& m_policy;
    HelpDesk m_helpDesk;
    const runtime::Form m_form;
    runtime::ListBox& m_help;
    std::int16_t m_functionIndex = 0;
};

} // namespace rivokal
