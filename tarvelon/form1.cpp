/*
 * Builds the window from its design and connects the three buttons to their handlers. Calculate
 * runs the block whose option is checked, inside guard, so that a failure or a Cancel thrown by
 * calculate ends the click and not the program.
 */
#include "tarvelon/form1.h"

#include "runtime/ui/click_policy.h"
#include "tarvelon/blocks.h"
#include "tarvelon/calculation.h"
#include "tarvelon/form1_design.h"

#include <QPushButton>
#include <QRadioButton>

namespace tarvelon {

Form1::Form1(const runtime::ClickPolicy& policy)
    : m_policy(policy), m_form(*this, form1Design()), m_options(m_form.options("Frame1"))
{
    // Kept in the order of blocks(), so that one index in Calculate_Click finds both the option
    // and its block.
    for (const Block& block : blocks()) {
        m_blockOptions.push_back(&m_form.control<QRadioButton>(block.option));
    }
    connect(&m_form.control<QPushButton>("Calculate"), &QPushButton::clicked, this,
            [this] { Calculate_Click(); });
    connect(&m_form.control<QPushButton>("Clear"), &QPushButton::clicked, this, [this] { Clear_Click(); });
    connect(&m_form.control<QPushButton>("Exit"), &QPushButton::clicked, this, [this] { Exit_Click(); });
}

void Form1::Calculate_Click()
{
    m_policy.guard([this] {
        const std::vector<Block>& table = blocks();
        for (std::size_t at = 0; at < table.size(); ++at) {
            if (m_blockOptions[at]->isChecked()) {
                calculate(table[at], m_policy);
                return;
            }
        }
        // Reached when no option is checked, as at the start or after Clear.
        m_policy.dialogs().message(QStringLiteral("Klikare kapoio apo ta Options!"),
                                   runtime::MessageStyle::Plain, QStringLiteral("Error!!!"));
    });
}

void Form1::Clear_Click()
{
    runtime::clearOptions(m_options);
}

void Form1::Exit_Click()
{
    // The only window: unloading it ends the program.
    runtime::unload(*this);
}

} // namespace tarvelon
