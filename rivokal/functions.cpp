/*
 * Ties the menu's entries to the code that makes their windows. functions() pairs a caption and a
 * text file name with an instance of `open`, so listing the functions builds no window. designs()
 * names the window designs by hand, in the same order after the menu's, so a new function has to
 * be entered in both lists.
 */
#include "rivokal/functions.h"

#include "rivokal/annuity/annuity_design.h"
#include "rivokal/annuity/annuity_members.h"
#include "rivokal/annuity/annuity_window.h"
#include "rivokal/annuity/form12.h"
#include "rivokal/calc/form2.h"
#include "rivokal/calc/form3.h"
#include "rivokal/calc/form4.h"
#include "rivokal/calc/form5.h"
#include "rivokal/menu/menu_design.h"

namespace rivokal {
namespace {

// Serves window classes that need nothing but the policy. The overload below shares its name: a
// type as template argument picks this one, an AnnuityMember object the other.
template <typename Window> std::unique_ptr<QDialog> open(const runtime::FailurePolicy& policy)
{
    return std::make_unique<Window>(policy);
}

// A reference template argument must name an object with static storage, so the member outlives
// the windows made from it.
template <const AnnuityMember& member> std::unique_ptr<QDialog> open(const runtime::FailurePolicy& policy)
{
    return std::make_unique<AnnuityWindow>(member, policy);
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
    // The menu's design is made from functions() itself, so its entries follow that table.
    return {menuDesign(functions()), form2::design,         Form3::design,         Form4::design,
            Form5::design,           annuityDesign(Form6),  annuityDesign(Form7),  annuityDesign(Form8),
            annuityDesign(Form9),    annuityDesign(Form10), annuityDesign(Form11), Form12::design,
            annuityDesign(Form13)};
}

} // namespace rivokal
