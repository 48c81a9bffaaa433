#include "rivokal/functions.h"

#include "rivokal/calc/form2.h"
#include "rivokal/menu/menu_design.h"

namespace rivokal {
namespace {

template <typename Window> std::unique_ptr<QDialog> open(const runtime::FailurePolicy& policy)
{
    return std::make_unique<Window>(policy);
}

} // namespace

std::vector<MenuFunction> functions()
{
    // clang-format off
    return {
        {"Υπολογισμός Τόκου",        "tokos.txt",        open<form2>},
        {"Ανατοκισμός",              "anatokismos.txt",  nullptr},
        {"Μέσο Επιτόκιο",            "mesoepitokio.txt", nullptr},
        {"Ποσοστό Υπερ/Υποτίμησης",  "ypertimisi.txt",   nullptr},
        {"Μελλοντική Αξία",          "melaksia.txt",     nullptr},
        {"Τόκος Περιόδου",           "tokos2.txt",       nullptr},
        {"Υπολογισμός Περιόδων",     "nper.txt",         nullptr},
        {"Τοκοχρεωλύσιο",            "dosi.txt",         nullptr},
        {"Επιτόκιο",                 "epitokio.txt",     nullptr},
        {"Κύριο Ποσό Πληρωμής",      "ppmt.txt",         nullptr},
        {"Καθαρή Παρούσα Αξία",      "npv.txt",          nullptr},
        {"Παρούσα Αξία",             "pv.txt",           nullptr},
    };
    // clang-format on
}

std::vector<runtime::WindowDesign> designs()
{
    return {menuDesign(functions()), form2::design};
}

} // namespace rivokal
