/*
 * Holds the whole layout as one constant table, from which Form1 builds its controls and against
 * which the tests check the window. Form1 finds the controls by the names given here, and the
 * option names also have to match those in the rows of blocks(), so a rename has to be made in
 * each place.
 */
#include "tarvelon/form1_design.h"

namespace tarvelon {
namespace {

using namespace runtime;
using enum ControlKind;

// Written as 0xRRGGBB; the window test compares the button colours with the same numbers.
constexpr Rgb frameGreen = 0x80FF80;
constexpr Rgb calculateGreen = 0x00FF00;
constexpr Rgb clearYellow = 0xFFFF80;
constexpr Rgb exitRed = 0xFF8080;

} // namespace

// Built at the first call and shared from then on, so the reference stays valid until the program
// ends. Positions and sizes count 15 units to a pixel: 9360 by 4800 opens as 624 by 320 pixels. An
// option's left and top count from Frame1, not from the window, so Option11 ends at 2160 + 375 =
// 2535, inside the frame's height of 2895. The names listed after the controls give the Tab order,
// which begins at Clear and takes Option1 after Option4.
const WindowDesign& form1Design()
{
    // The options show the frame's green through: they have no background of their own.
    // clang-format off
    static const WindowDesign design{
        "Form1", "Tarvelon by Mendraki ", 9360, 4800, colours::highlight, WindowStyle::NoMinMax,
        Placement::WindowSystem,
        {
            {Frame,        "Frame1",    "Epilogi Tipou:",                                  360,  240, 8775, 2895, fonts::standard, {},       frameGreen},
            {OptionButton, "Option1",   "Euresi tokou gia ena poso",                       240,  240, 2175,  495, fonts::standard, "Frame1"},
            {OptionButton, "Option2",   "Anatokismos enos posou K",                        240,  840, 2295,  495, fonts::standard, "Frame1"},
            {OptionButton, "Option3",   "Euresi mesou epitokiou ",                         240, 1440, 2175,  495, fonts::standard, "Frame1"},
            {OptionButton, "Option4",   "Pososto ipertimisis i ipotimisis enos agathou",  3240,  240, 2415,  615, fonts::standard, "Frame1"},
            {OptionButton, "Option5",   "FV( )",                                          3240,  960, 2175,  375, fonts::standard, "Frame1"},
            {OptionButton, "Option6",   "IPmt( )",                                        3240, 1440, 1335,  495, fonts::standard, "Frame1"},
            {OptionButton, "Option7",   "Nper( )",                                        6360,  360, 1575,  375, fonts::standard, "Frame1"},
            {OptionButton, "Option8",   "Pmt( )",                                         6360,  960, 1815,  375, fonts::standard, "Frame1"},
            {OptionButton, "Option9",   "PPmt( )",                                        6360, 1560, 1455,  375, fonts::standard, "Frame1"},
            {OptionButton, "Option10",  "Rate( )",                                         240, 2040, 1095,  495, fonts::standard, "Frame1"},
            {OptionButton, "Option11",  "PV( )",                                          3240, 2160, 1335,  375, fonts::standard, "Frame1"},
            {Button,       "Calculate", "Calculate",                                       480, 3600, 2175,  735, fonts::bold12,   {},       calculateGreen},
            {Button,       "Clear",     "Clear",                                          3600, 3600, 2175,  735, fonts::bold12,   {},       clearYellow},
            {Button,       "Exit",      "Exit",                                           6720, 3600, 2175,  735, fonts::bold12,   {},       exitRed},
        },
        {"Clear", "Exit", "Calculate", "Option2", "Option3", "Option4", "Option1", "Option5", "Option6",
         "Option7", "Option8", "Option9", "Option10", "Option11"},
        "Clear",
    };
    // clang-format on
    return design;
}

} // namespace tarvelon
