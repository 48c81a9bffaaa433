#include "rivokal/composition_root.h"

#include "rivokal/affordability/affordability_design.h"
#include "rivokal/affordability/affordability_window.h"
#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/annuity/form12.h"
#include "rivokal/calc/calc_windows.h"
#include "rivokal/calc/form4.h"
#include "rivokal/day_count/day_count_design.h"
#include "rivokal/day_count/day_count_window.h"
#include "rivokal/default_interest/default_interest_design.h"
#include "rivokal/default_interest/default_interest_window.h"
#include "rivokal/deposit/deposit_design.h"
#include "rivokal/deposit/deposit_window.h"
#include "rivokal/floating/floating_design.h"
#include "rivokal/floating/floating_window.h"
#include "rivokal/help/help_file.h"
#include "rivokal/help/help_window.h"
#include "rivokal/loan_cost/loan_cost_design.h"
#include "rivokal/loan_cost/loan_cost_window.h"
#include "rivokal/menu/menu_design.h"
#include "rivokal/schedule/schedule_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/transfer/transfer_design.h"
#include "rivokal/transfer/transfer_window.h"
#include "rivokal/window/box_window.h"
#include "runtime/ui/entry_rows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace rivokal {
namespace {

// Used where a window has a class of its own. Each call makes a new dialog, which the caller owns.
template <typename Window> std::unique_ptr<QDialog> open(const runtime::ClickPolicy& policy)
{
    return std::make_unique<Window>(policy);
}

// Used where a window is only a row of data shown by the shared BoxWindow. The overload is chosen
// by the argument: open<Form4> names a type and lands above, open<Form5> names an object and lands
// here. The row is a template argument, so it must be an object with static storage.
template <const BoxWindowRow& row> std::unique_ptr<QDialog> open(const runtime::ClickPolicy& policy)
{
    return std::make_unique<BoxWindow>(row, policy);
}

template <const BoxWindowRow& row> runtime::WindowDesign designOf()
{
    return row.design;
}

template <const runtime::WindowDesign& design> runtime::WindowDesign designOf()
{
    return design;
}

// The default-interest window over the rate table shipped beside the help files and the user's own rows.
std::unique_ptr<QDialog> openDefaultInterest(const runtime::ClickPolicy& policy)
{
    const QString shipped =
        helpDirectory(QCoreApplication::applicationDirPath()) + "/epitokia_yperimerias.txt";
    return std::make_unique<DefaultInterestWindow>(RateFiles{shipped, userRateFile()}, policy);
}

// The schedule of a contract's loan at a yearly rate, its table and its chart with an extra 200 every
// period against the loan without it; and the same loan from a date, at 5 % from instalment 61, a line
// per calendar year.
const std::vector<Sample> scheduleSamples = {
    {"loan", {{"Text5", "180000"}, {"Text6", "4.25"}, {"Text8", "360"}, {"Text1", "200"}}},
    {"years",
     {{"Text5", "180000"},
      {"Text6", "4.25"},
      {"Text8", "360"},
      {"Text11", "15/03/2025"},
      {"Table3", "61;5"},
      {"Option4(1)"}}},
};

// Two offers of 15000 side by side, the longer with the lower rate of charge, the levies as the
// window opens them.
const std::vector<Sample> loanCostSamples = {
    {"offers",
     {{"Text1", "15000"},
      {"Text2", "9.9"},
      {"Text4", "60"},
      {"Text8", "150"},
      {"Text9", "1"},
      {"Text12", "15000"},
      {"Text13", "8.9"},
      {"Text15", "84"},
      {"Text19", "300"},
      {"Text21", "2.5"}}},
};

// The interest on 10000 at 5 % from 29/02/2024 to 28/02/2025 on the three day counts.
const std::vector<Sample> dayCountSamples = {
    {"interest", {{"Text1", "10000"}, {"Text2", "5"}, {"Text3", "29/02/2024"}, {"Text4", "28/02/2025"}}},
};

// A deposit of 10000 at 2 % for 12 months after the tax of 15 %.
const std::vector<Sample> depositSamples = {
    {"deposit", {{"Text1", "10000"}, {"Text2", "2"}, {"Text4", "12"}}},
};

// The default interest on 10000 from 15/03/2023 to 15/03/2025, twelve pieces.
const std::vector<Sample> defaultInterestSamples = {
    {"default", {{"Text1", "10000"}, {"Text2", "15/03/2023"}, {"Text3", "15/03/2025"}}},
};

// The largest loan for a first home of 200000 on 30000 a year at 3.5 % over 360 months, the value
// binding; and for a consumer loan on its own share of income, with no home (at the housing levy the
// window opens with).
const std::vector<Sample> affordabilitySamples = {
    {"home", {{"Text1", "30000"}, {"Check1"}, {"Text4", "200000"}, {"Text5", "3.5"}, {"Text7", "360"}}},
    {"consumer", {{"Text1", "15000"}, {"Text2", "100"}, {"Text3", "35"}, {"Text5", "10.5"}, {"Text7", "60"}}},
};

// A housing loan of 120000 with 240 months left at 4.5 % moved to 3.2 % with 1200 of costs paid today,
// the levies as the window opens them.
const std::vector<Sample> transferSamples = {
    {"transfer",
     {{"Text1", "120000"}, {"Text2", "4.5"}, {"Text4", "240"}, {"Text6", "3.2"}, {"Text9", "1200"}}},
};

// A housing loan of 150000 over 300 months at a margin of 2 % on a base of 2.10 % today, reset every
// three months, the base rising to 2.60 % from instalment 13 and to 3.10 % from 25.
const std::vector<Sample> floatingSamples = {
    {"path",
     {{"Text1", "150000"},
      {"Text2", "300"},
      {"Text3", "2.1"},
      {"Text4", "2"},
      {"Table2", "13;2.6"},
      {"Table2", "25;3.1"}}},
};

} // namespace

std::vector<ProgramWindow> windows()
{
    // clang-format off
    return {
        {"Υπολογισμός Τόκου",        "tokos.txt",        open<form2>,  designOf<form2>},
        {"Ανατοκισμός",              "anatokismos.txt",  open<Form3>,  designOf<Form3>},
        {"Μέσο Επιτόκιο",            "mesoepitokio.txt", open<Form4>,  designOf<Form4::design>},
        {"Ποσοστό Υπερ/Υποτίμησης",  "ypertimisi.txt",   open<Form5>,  designOf<Form5>},
        {"Μελλοντική Αξία",          "melaksia.txt",     open<Form6>,  designOf<Form6>},
        {"Τόκος Περιόδου",           "tokos2.txt",       open<Form7>,  designOf<Form7>},
        {"Υπολογισμός Περιόδων",     "nper.txt",         open<Form8>,  designOf<Form8>},
        {"Τοκοχρεωλύσιο",            "dosi.txt",         open<Form9>,  designOf<Form9>},
        {"Επιτόκιο",                 "epitokio.txt",     open<Form10>, designOf<Form10>},
        {"Κύριο Ποσό Πληρωμής",      "ppmt.txt",         open<Form11>, designOf<Form11>},
        {"Καθαρή Παρούσα Αξία",      "npv.txt",          open<Form12>, designOf<Form12::design>},
        {"Παρούσα Αξία",             "pv.txt",           open<Form13>, designOf<Form13>},
        {"Κόστος δανείου (ΣΕΠΠΕ)",   "kostos.txt",       open<LoanCostWindow>, loanCostDesign, loanCostSamples},
        {"Τόκος μεταξύ ημερομηνιών", "imerominies.txt",  open<DayCountWindow>, dayCountDesign, dayCountSamples},
        {"Τόκος κατάθεσης μετά φόρου", "katathesi.txt",  open<DepositWindow>,  depositDesign,  depositSamples},
        {"Πίνακας εξόφλησης δανείου", "pinakas.txt",     open<ScheduleWindow>, scheduleDesign, scheduleSamples},
        {"Τόκος υπερημερίας",        "yperimeria.txt",   openDefaultInterest,  defaultInterestDesign, defaultInterestSamples},
        {"Πόσο μπορώ να δανειστώ",   "daneismos.txt",    open<AffordabilityWindow>, affordabilityDesign, affordabilitySamples},
        {"Μεταφορά δανείου",         "metafora.txt",     open<TransferWindow>, transferDesign, transferSamples},
        {"Κυμαινόμενο επιτόκιο",     "kymainomeno.txt",  open<FloatingWindow>, floatingDesign, floatingSamples},
        {nullptr,                    nullptr,            nullptr,      rateTableDesign},
        {nullptr,                    nullptr,            nullptr,      helpWindowDesign},
    };
    // clang-format on
}

std::vector<MenuFunction> functions()
{
    std::vector<MenuFunction> functions;
    for (ProgramWindow& window : windows()) {
        if (window.caption) {
            functions.push_back(
                {window.caption, window.helpFile, std::move(window.openWindow), std::move(window.design)});
        }
    }
    return functions;
}

std::vector<runtime::WindowDesign> designs()
{
    std::vector<runtime::WindowDesign> designs = {menuDesign(functions())};
    for (ProgramWindow& window : windows()) {
        designs.push_back(window.design());
    }
    return designs;
}

bool fill(QWidget& window, const runtime::WindowDesign& design, const Sample& sample)
{
    // An option or a check box is set, a box typed into, a table the user fills in given a row; a sample
    // that names another kind of control names none.
    const auto control = [&window](const SampleInput& input) -> QWidget* {
        const QString name = QString::fromUtf8(input.control);
        if (auto* table = window.findChild<QAbstractItemView*>(name)) {
            return input.text && dynamic_cast<runtime::EntryRows*>(table->model()) ? table : nullptr;
        }
        if (input.text) {
            return window.findChild<QLineEdit*>(name);
        }
        auto* button = window.findChild<QAbstractButton*>(name);
        return button && button->isCheckable() ? button : nullptr;
    };
    auto* calculate = window.findChild<QPushButton*>(design.enterButton);
    if (!calculate || !std::all_of(sample.inputs.begin(), sample.inputs.end(), control)) {
        return false;
    }
    for (const SampleInput& input : sample.inputs) {
        const QString text = QString::fromUtf8(input.text);
        if (auto* table = qobject_cast<QAbstractItemView*>(control(input))) {
            QAbstractItemModel& rows = *table->model();
            const int row = rows.rowCount() - 1;
            const QStringList cells = text.split(u';');
            for (qsizetype column = 0; column < cells.size(); ++column) {
                rows.setData(rows.index(row, static_cast<int>(column)), cells[column]);
            }
        } else if (input.text) {
            static_cast<QLineEdit*>(control(input))->setText(text);
        } else {
            static_cast<QAbstractButton*>(control(input))->setChecked(true);
        }
    }
    calculate->click();
    return true;
}

} // namespace rivokal
