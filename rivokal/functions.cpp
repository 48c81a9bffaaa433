#include "rivokal/functions.h"

#include "rivokal/calc/form2.h"
#include "rivokal/calc/form3.h"
#include "rivokal/calc/form4.h"
#include "rivokal/calc/form5.h"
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
        {"Ανατοκισμός",              "anatokismos.txt",  open<Form3>},
        {"Μέσο Επιτόκιο",            "mesoepitokio.txt", open<Form4>},
        {"Ποσοστό Υπερ/Υποτίμησης",  "ypertimisi.txt",   open<Form5>},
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
    return {menuDesign(functions()), form2::design, Form3::design, Form4::design, Form5::design};
}

} // namespace rivokal
