#include "rivokal/composition_root.h"

#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/annuity/form12.h"
#include "rivokal/calc/calc_windows.h"
#include "rivokal/calc/form4.h"
#include "rivokal/day_count/day_count_design.h"
#include "rivokal/day_count/day_count_window.h"
#include "rivokal/deposit/deposit_design.h"
#include "rivokal/deposit/deposit_window.h"
#include "rivokal/help/help_window.h"
#include "rivokal/loan_cost/loan_cost_design.h"
#include "rivokal/loan_cost/loan_cost_window.h"
#include "rivokal/menu/menu_design.h"
#include "rivokal/schedule/schedule_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/window/box_window.h"

namespace rivokal {
namespace {

template <typename Window> std::unique_ptr<QDialog> open(const runtime::ClickPolicy& policy)
{
    return std::make_unique<Window>(policy);
}

template <const BoxWindowRow& row> std::unique_ptr<QDialog> open(const runtime::ClickPolicy& policy)
{
    return std::make_unique<BoxWindow>(row, policy);
}

} // namespace

std::vector<ProgramWindow> windows()
{
    // clang-format off
    return {
        {"Υπολογισμός Τόκου",        "tokos.txt",        open<form2>,  form2.design},
        {"Ανατοκισμός",              "anatokismos.txt",  open<Form3>,  Form3.design},
        {"Μέσο Επιτόκιο",            "mesoepitokio.txt", open<Form4>,  Form4::design},
        {"Ποσοστό Υπερ/Υποτίμησης",  "ypertimisi.txt",   open<Form5>,  Form5.design},
        {"Μελλοντική Αξία",          "melaksia.txt",     open<Form6>,  Form6.design},
        {"Τόκος Περιόδου",           "tokos2.txt",       open<Form7>,  Form7.design},
        {"Υπολογισμός Περιόδων",     "nper.txt",         open<Form8>,  Form8.design},
        {"Τοκοχρεωλύσιο",            "dosi.txt",         open<Form9>,  Form9.design},
        {"Επιτόκιο",                 "epitokio.txt",     open<Form10>, Form10.design},
        {"Κύριο Ποσό Πληρωμής",      "ppmt.txt",         open<Form11>, Form11.design},
        {"Καθαρή Παρούσα Αξία",      "npv.txt",          open<Form12>, Form12::design},
        {"Παρούσα Αξία",             "pv.txt",           open<Form13>, Form13.design},
        {"Κόστος δανείου (ΣΕΠΠΕ)",   "kostos.txt",       open<LoanCostWindow>, loanCostDesign()},
        {"Τόκος μεταξύ ημερομηνιών", "imerominies.txt",  open<DayCountWindow>, dayCountDesign()},
        {"Τόκος κατάθεσης μετά φόρου", "katathesi.txt",  open<DepositWindow>,  depositDesign()},
        {"Πίνακας εξόφλησης δανείου", "pinakas.txt",     open<ScheduleWindow>, scheduleDesign()},
        {nullptr,                    nullptr,            nullptr,      helpWindowDesign()},
    };
    // clang-format on
}

std::vector<MenuFunction> functions()
{
    std::vector<MenuFunction> functions;
    for (ProgramWindow& window : windows()) {
        if (window.caption) {
            functions.push_back(
                {window.caption, window.helpFile, std::move(window.openWindow), window.design.name});
        }
    }
    return functions;
}

std::vector<runtime::WindowDesign> designs()
{
    std::vector<runtime::WindowDesign> designs = {menuDesign(functions())};
    for (ProgramWindow& window : windows()) {
        designs.push_back(std::move(window.design));
    }
    return designs;
}

} // namespace rivokal
