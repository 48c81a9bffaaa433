#include "runtime/ui/palette.h"

#include "runtime/ui/design.h"
#include "runtime/ui/qt_versions.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace runtime {
namespace {

// x^2.4 for x in [0, 1], from square roots alone: x^2 times x^0.4, whose exponent is 0.0110 0110 ...
// in binary, one root for each bit. Every program sets its palette as it starts, and pow would bring
// libm's code and tables into its memory for this alone.
double power24(double x)
{
    double power = x * x;
    double root = x;
    for (int bit = 1; bit <= std::numeric_limits<double>::digits; ++bit) {
        root = std::sqrt(root); // x^(2^-bit)
        if (bit % 4 == 2 || bit % 4 == 3) {
            power *= root;
        }
    }
    return power;
}

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : power24((channel + 0.055) / 1.055);
}

// Halfway between two colours: the text of a disabled control, still seen but plainly fainter.
QColor between(const QColor& one, const QColor& other)
{
    return QColor((one.red() + other.red()) / 2, (one.green() + other.green()) / 2,
                  (one.blue() + other.blue()) / 2);
}

// The roles a control's own colours decide, in one colour group.
struct Roles {
    QColor windowText, window, buttonText, button, text, base;
};

void setRoles(QPalette& palette, QPalette::ColorGroup group, const Roles& roles)
{
    palette.setColor(group, QPalette::WindowText, roles.windowText);
    palette.setColor(group, QPalette::Window, roles.window);
    palette.setColor(group, QPalette::ButtonText, roles.buttonText);
    palette.setColor(group, QPalette::Button, roles.button);
    palette.setColor(group, QPalette::Text, roles.text);
    palette.setColor(group, QPalette::Base, roles.base);
}

struct StandardRole {
    QPalette::ColorRole role;
    QColor colour;
};

// The other roles, the same in every colour group: the bevels and lines of the standard style, as
// drawn on its own light grey, and white selected text on the system highlight (the colour of every
// role of qt_versions::highlightRoles), which reads at 4.5:1.
// clang-format off
const StandardRole standardRoles[]{
    {QPalette::Light,           Qt::white},
    {QPalette::Midlight,        QColor(0xCA, 0xCA, 0xCA)},
    {QPalette::Dark,            QColor(0x9F, 0x9F, 0x9F)},
    {QPalette::Mid,             QColor(0xB8, 0xB8, 0xB8)},
    {QPalette::Shadow,          QColor(0x76, 0x76, 0x76)},
    {QPalette::BrightText,      Qt::white},
    {QPalette::HighlightedText, Qt::white},
    {QPalette::Link,            QColor(0x00, 0x00, 0xFF)},
    {QPalette::LinkVisited,     QColor(0x80, 0x00, 0x80)},
    {QPalette::AlternateBase,   QColor(0xF7, 0xF7, 0xF7)},
    {QPalette::ToolTipBase,     QColor::fromRgb(colours::infoBackground)},
    {QPalette::ToolTipText,     Qt::black},
    {QPalette::PlaceholderText, QColor(0x76, 0x76, 0x76)},
};
// clang-format on
// With the six of Roles and the highlight's, every role of this Qt but NoRole is set, so that none of
// the desktop theme shows through.
static_assert(std::size(standardRoles) + std::size(qt_versions::highlightRoles) + 6 ==
              QPalette::NColorRoles - 1);

} // namespace

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor textOn(const QColor& background)
{
    return luminance(background) < 0.18 ? Qt::white : Qt::black;
}

QPalette fixedPalette(const QColor& area, const QColor& face, const std::optional<QColor>& text)
{
    const Roles active{
        text.value_or(textOn(area)), area, text.value_or(textOn(face)), face, Qt::black, Qt::white};
    const Roles disabled{between(active.windowText, area), area,
                         between(active.buttonText, face), face,
                         between(Qt::black, standardArea), standardArea};
    QPalette palette;
    setRoles(palette, QPalette::Active, active);
    setRoles(palette, QPalette::Inactive, active);
    setRoles(palette, QPalette::Disabled, disabled);
    for (const auto& [role, colour] : standardRoles) {
        palette.setColor(QPalette::All, role, colour);
    }
    for (const QPalette::ColorRole role : qt_versions::highlightRoles) {
        palette.setColor(QPalette::All, role, QColor::fromRgb(colours::highlight));
    }
    return palette;
}

} // namespace runtime
