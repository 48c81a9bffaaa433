#include "rivokal/menu/form1.h"

#include "rivokal/menu/menu_design.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/list_box.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QShortcut>

namespace rivokal {
namespace {

HelpFiles helpFilesOf(const std::vector<MenuFunction>& functions)
{
    HelpFiles files;
    for (const MenuFunction& function : functions) {
        files.insert(function.design().name, QString::fromUtf8(function.helpFile));
    }
    return files;
}

} // namespace

Form1::Form1(std::vector<MenuFunction> functions, QString helpDirectory, const runtime::ClickPolicy& policy)
    : m_functions(std::move(functions)), m_policy(policy),
      m_helpDesk(
          std::move(helpDirectory), [this] { return helpFilesOf(m_functions); }, policy),
      m_form(*this, menuDesign(m_functions)), m_help(m_form.control<runtime::ListBox>("List1"))
{
    // The checked state, not the mouse, selects: arrow keys and a screen reader's toggle select too.
    // The options of both frames are one group, so one function is set at a time.
    QButtonGroup& options = m_form.options("Option1");
    connect(&options, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) {
            Option1_Click(index);
        }
    });
    // "Επιλογή" opens the selected function before any option is clicked: show which one it is.
    options.button(m_functionIndex)->setChecked(true);
    connect(&m_form.control<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(&m_form.control<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { Command2_Click(); });
    connect(&m_form.control<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { runtime::unload(*this); });
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, &m_form.control<QPushButton>("Command2"),
            &QPushButton::click);
}

void Form1::Option1_Click(int index)
{
    if (index >= 0 && index < static_cast<int>(m_functions.size())) {
        m_functionIndex = static_cast<std::int16_t>(index);
    }
}

void Form1::Command1_Click()
{
    m_policy.guard([this] {
        m_help.clear();
        const std::unique_ptr<QDialog> window = m_functions.at(m_functionIndex).openWindow(m_policy);
        m_policy.dialogs().showModally(*window);
    });
}

void Form1::Command2_Click()
{
    m_policy.guard([this] { ReadHelpFile(QString::fromUtf8(m_functions.at(m_functionIndex).helpFile)); });
}

void Form1::ReadHelpFile(const QString& str)
{
    m_help.clear();
    if (const std::optional<QStringList> lines = m_helpDesk.lines(str)) {
        m_help.setLines(*lines);
        m_help.focusFirstLine();
    }
}

} // namespace rivokal
