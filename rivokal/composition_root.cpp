#include "rivokal/composition_root.h"

#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/annuity/form12.h"
#include "rivokal/calc/calc_windows.h"
#include "rivokal/calc/form4.h"
#include "rivokal/menu/menu_design.h"
#include "rivokal/schedule/schedule_design.h"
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

std::vector<MenuFunction> functions()
{
    // clang-format off
    return {
        {"Υπολογισμός Τόκου",        "tokos.txt",        open<form2>},
        {"Ανατοκισμός",              "anatokismos.txt",  open<Form3>},
        {"Μέσο Επιτόκιο",            "mesoepitokio.txt", open<Form4>},
        {"Ποσοστό Υπερ/Υποτίμησης",  "ypertimisi.txt",   open<Form5>},
        {"Μελλοντική Αξία",          "melaksia.txt",     open<Form6>},
        {"Τόκος Περιόδου",           "tokos2.txt",       open<Form7>},
        {"Υπολογισμός Περιόδων",     "nper.txt",         open<Form8>},
        {"Τοκοχρεωλύσιο",            "dosi.txt",         open<Form9>},
        {"Επιτόκιο",                 "epitokio.txt",     open<Form10>},
        {"Κύριο Ποσό Πληρωμής",      "ppmt.txt",         open<Form11>},
        {"Καθαρή Παρούσα Αξία",      "npv.txt",          open<Form12>},
        {"Παρούσα Αξία",             "pv.txt",           open<Form13>},
    };
    // clang-format on
}

std::vector<runtime::WindowDesign> designs()
{
    // clang-format off
    return {menuDesign(functions()),
            form2.design, Form3.design, Form4::design, Form5.design, Form6.design, Form7.design,
            Form8.design, Form9.design, Form10.design, Form11.design, Form12::design, Form13.design,
            scheduleDesign()};
    // clang-format on
}

} // namespace rivokal
