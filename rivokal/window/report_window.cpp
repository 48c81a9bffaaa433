/*
 * Keeps a window's results in step: the label, the optional figures table, the stored report and
 * the two buttons change together. The constructor ends in the cleared state, showReport fills
 * them all, and clearReport empties them again.
 */
#include "rivokal/window/report_window.h"

#include "rivokal/window/failure_texts.h"
#include "rivokal/window/saving.h"
#include "runtime/ui/table.h"

#include <QPushButton>

namespace rivokal {

ReportWindow::ReportWindow(runtime::WindowDesign design,
                           const QString& resultLabel,
                           const ReportControls& controls,
                           const runtime::ClickPolicy& policy)
    : CalculatorWindow(std::move(design), resultLabel, policy),
      m_save(m_form.control<QPushButton>(controls.save)), m_print(m_form.control<QPushButton>(controls.print))
{
    if (!controls.figures.isEmpty()) {
        auto& table = m_form.control<runtime::Table>(controls.figures);
        table.setModel(&m_figures.emplace());
        table.offerCopy(standardWords().copy);
    }
    // The report is looked up at the click, not here, where there is none yet; the buttons are
    // enabled only after m_report is set.
    offerSaveAndPrint(m_save, m_print, m_policy, [this] { return printableOf(*m_report); });
    clearReport();
}

void ReportWindow::showReport(ResultReport report)
{
    // A window with a table needs a report with at least one: back() of an empty vector is
    // undefined.
    if (m_figures) {
        m_figures->setTable(report.tables.back());
    }
    // Joined before the move below, which takes the lines out of `report`.
    const QString sentence = report.lines.join(u'\n');
    m_report = std::move(report);
    m_save.setEnabled(true);
    m_print.setEnabled(true);
    showResult(sentence);
}

void ReportWindow::clearReport()
{
    if (m_figures) {
        m_figures->setTable({});
    }
    withdrawResult();
    m_report.reset();
    m_save.setEnabled(false);
    m_print.setEnabled(false);
}

} // namespace rivokal
