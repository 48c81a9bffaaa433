/*
 * Builds the menu's annuity windows as constant data: a layout, a formula over the values of its
 * boxes and the wording of the answer. One helper turns these into a row whose answer goes to
 * Label5, and Form9's row then passes through a second helper that adds the button for its
 * schedule. The formulas and the schedule read the values by position, so the order of a layout's
 * boxes and the indices in its lambda must change together.
 */
#include "rivokal/annuity/annuity_windows.h"

#include "rivokal/annuity/annuity_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "runtime/finance/finance.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/click_policy.h"

namespace rivokal {
namespace {

// Rates are typed in percent per period; present values are money paid out, so they go in negated
// and the usual answer comes out positive.
double rate(double percent)
{
    return percent / 100;
}

// The number of periods is shown whole, rounded to the nearest 16-bit whole number.
QString wholePeriods(double periods)
{
    // A number of periods is seldom whole: 1000 repaid by 300 at 10 percent takes about 4.25
    // periods and shows 4. A value outside 16 bits, such as 40000, has no text here.
    return runtime::numberText(runtime::roundToInt16(periods));
}

// Every annuity window takes fractions in every box but its second, which takes whole numbers only.
BoxWindowRow
annuityWindow(const AnnuityLayout& layout, double (*formula)(std::span<const double> box), Wording wording)
{
    // One flag for each box, true where fractions are allowed. The second box is the duration in
    // six of the windows, but in Form8 it is the payment, so there 300.5 is refused. A layout
    // needs at least two boxes, because at(1) throws on a shorter one.
    std::vector<bool> decimalNumbers(layout.boxes.size(), true);
    decimalNumbers.at(1) = false;
    return {annuityDesign(layout), "Label5", std::move(decimalNumbers), formula, std::move(wording)};
}

// Form9's loan, every instalment of it: the schedule window over the rate in percent, the periods
// and the amount.
void openSchedule(std::span<const double> box, const runtime::ClickPolicy& policy)
{
    // The rate goes in as typed, in percent, and not through rate(). The window is a local object,
    // so it lives only until showModally returns.
    ScheduleWindow window(ScheduleTerms{box[0], box[1], box[2]}, policy);
    policy.dialogs().showModally(window);
}

// One new row at the bottom of a window: the button that opens the loan's schedule.
BoxWindowRow withSchedule(BoxWindowRow row)
{
    constexpr int rowHeight = 615;
    // The button's top is the window's old height, so it must be added before the height grows.
    // For Form9 the button starts at 2820 and ends at 3315, and the new height of 3435 leaves 120
    // below it.
    row.design.controls.push_back(
        {runtime::ControlKind::Button, "Command3", "Πίνακας εξόφλησης", 240, row.design.height, 4455, 495});
    row.design.height += rowHeight;
    row.design.tabOrder.push_back("Command3");
    // The name must be that of the control added above, since it ties the action to the button.
    row.button = BoxWindowButton{"Command3", openSchedule};
    return row;
}

} // namespace

using runtime::fixed;

// clang-format off
const BoxWindowRow Form6 = annuityWindow(
    {"Form6", "Υπολογισμός Μελλοντικής Αξίας", 4680, 3360,
     {
         {"Επιτόκιο",        240, 2400,  240},
         {"Διάρκεια Χρήσης", 240, 2400,  720},
         {"Ποσό Πληρωμής",   240, 2400, 1200},
         {"Παρούσα Αξία",    240, 2400, 1680},
     },
     {3360, 240}, {3360, 960}, {120, 2280}},
    [](std::span<const double> box) { return finance::FV(rate(box[0]), box[1], box[2], -box[3], 0); },
    {.prefix = "Η μελλοντική αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = fixed});

// The boxes ask for the duration before the period, while IPmt takes the period first, hence
// box[2] before box[1]. For 1000 over 2 periods at 10 percent, period 1 bears 100.00 and period 2
// bears 52.38, a tenth of the 523.81 still owed.
const BoxWindowRow Form7 = annuityWindow(
    {"Form7", "Τόκος Περιόδου", 4650, 3255,
     {
         {"Επιτόκιο",        120, 2280,  120},
         {"Διάρκεια Χρήσης", 120, 2280,  600},
         {"Περίοδος",        120, 2280, 1080},
         {"Παρούσα Αξία",    120, 2280, 1560},
     },
     {3240, 120}, {3240, 840}, {120, 2160}},
    [](std::span<const double> box) { return finance::IPmt(rate(box[0]), box[2], box[1], -box[3], 0, 0); },
    {.prefix = "Ο τόκος για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = fixed});

// With both the future value and the payment type at 0, NPer counts the payments at the end of
// each period that bring the debt down to nothing.
const BoxWindowRow Form8 = annuityWindow(
    {"Form8", "Υπολογισμός Περιόδων", 4755, 2670,
     {
         {"Επιτόκιο",        240, 2400,  120},
         {"Ποσό Πληρωμής",   240, 2400,  600},
         {"Παρούσα Αξία",    240, 2400, 1080},
     },
     {3360, 120}, {3360, 840}, {240, 1560}},
    [](std::span<const double> box) { return finance::NPer(rate(box[0]), box[1], -box[2], 0, 0); },
    {.prefix = "Ο αριθμός των περιόδων για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = wholePeriods});

// These three boxes feed both the formula and openSchedule, which reads them in the same order.
const BoxWindowRow Form9 = withSchedule(annuityWindow(
    {"Form9", "Τοκοχρεολύσιο", 4890, 2820,
     {
         {"Επιτόκιο",        240, 2400,  240},
         {"Διάρκεια Χρήσης", 240, 2400,  720},
         {"Ποσό Πληρωμής",   240, 2400, 1200},
     },
     {3360, 240}, {3360, 960}, {240, 1680}},
    [](std::span<const double> box) { return finance::Pmt(rate(box[0]), box[1], -box[2], 0, 0); },
    {.prefix = "Το ποσό της δόσης για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = fixed}));

// The first box is an amount, not a rate, so rate() has no part here. Rate gives a fraction, which
// is turned into percent to match the suffix: 0.1307 shows as 13.07%.
const BoxWindowRow Form10 = annuityWindow(
    {"Form10", "Επιτόκιο", 4710, 2745,
     {
         {"Ποσό Δόσης",      120, 2280,  120},
         {"Διάρκεια Χρήσης", 120, 2280,  600},
         {"Ποσό Πληρωμής",   120, 2280, 1080},
     },
     {3240, 120}, {3240, 840}, {120, 1560}},
    [](std::span<const double> box) { return runtime::multiply(finance::Rate(box[1], box[0], -box[2], 0, 0), 100); },
    {.prefix = "Το επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = fixed, .suffix = "%"});

// Takes its arguments in the order of Form7's formula, so the two answers for one period add up to
// the instalment: 476.19 and 100.00 make 576.19.
const BoxWindowRow Form11 = annuityWindow(
    {"Form11", "Κύρια Πληρωμή", 4680, 3315,
     {
         {"Επιτόκιο",        120, 2280,  120},
         {"Διάρκεια Χρήσης", 120, 2280,  600},
         {"Περίοδος",        120, 2280, 1080},
         {"Παρούσα Αξία",    120, 2280, 1560},
     },
     {3240, 120}, {3240, 840}, {120, 2160}},
    [](std::span<const double> box) { return finance::PPmt(rate(box[0]), box[2], box[1], -box[3], 0, 0); },
    {.prefix = "Η κύρια πληρωμή για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = fixed});

// Here the present value is the answer, so the payment goes in as typed and the result is negated:
// 100 / 1.1 + 100 / 1.21 shows as 173.55.
const BoxWindowRow Form13 = annuityWindow(
    {"Form13", "Παρούσα Αξία", 4680, 2760,
     {
         {"Επιτόκιο",        120, 2280,  120},
         {"Διάρκεια Χρήσης", 120, 2280,  600},
         {"Ποσό δόσης",      120, 2280, 1080},
     },
     {3240, 120}, {3240, 840}, {120, 1560}},
    [](std::span<const double> box) { return -finance::PV(rate(box[0]), box[1], box[2], 0, 0); },
    {.prefix = "Η παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ", .number = fixed});
// clang-format on

} // namespace rivokal
