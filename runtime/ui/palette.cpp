#include "runtime/ui/palette.h"

#include "runtime/ui/design.h"

#include <cmath>

namespace runtime {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Halfway between two colours: the text of a disabled control, still seen but plainly fainter.
QColor between(const QColor& one, const QColor& other)
{
    return QColor((one.red() + other.red()) / 2, (one.green() + other.green()) / 2,
                  (one.blue() + other.blue()) / 2);
}

struct Roles {
    QColor windowText, window, buttonText, button, text, base;
};

QColor colourOf(QPalette::ColorRole role, const Roles& roles)
{
    switch (role) {
    case QPalette::WindowText:
        return roles.windowText;
    case QPalette::Window:
        return roles.window;
    case QPalette::ButtonText:
        return roles.buttonText;
    case QPalette::Button:
        return roles.button;
    case QPalette::Text:
        return roles.text;
    case QPalette::Base:
        return roles.base;
    // The bevels and lines of the standard style, as drawn on its own light grey.
    case QPalette::Light:
        return Qt::white;
    case QPalette::Midlight:
        return QColor(0xCA, 0xCA, 0xCA);
    case QPalette::Dark:
        return QColor(0x9F, 0x9F, 0x9F);
    case QPalette::Mid:
        return QColor(0xB8, 0xB8, 0xB8);
    case QPalette::Shadow:
        return QColor(0x76, 0x76, 0x76);
    case QPalette::BrightText:
        return Qt::white;
    // White selected text on the system highlight reads at 4.5:1.
    case QPalette::Highlight:
        return QColor::fromRgb(colours::highlight);
    case QPalette::HighlightedText:
        return Qt::white;
    case QPalette::Link:
        return QColor(0x00, 0x00, 0xFF);
    case QPalette::LinkVisited:
        return QColor(0x80, 0x00, 0x80);
    case QPalette::AlternateBase:
        return QColor(0xF7, 0xF7, 0xF7);
    case QPalette::ToolTipBase:
        return QColor::fromRgb(colours::infoBackground);
    case QPalette::ToolTipText:
        return Qt::black;
    case QPalette::PlaceholderText:
        return QColor(0x76, 0x76, 0x76);
    case QPalette::NoRole:
    case QPalette::NColorRoles:
        break;
    }
    return {};
}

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
    for (int at = 0; at < QPalette::NColorRoles; ++at) {
        const auto role = static_cast<QPalette::ColorRole>(at);
        if (role == QPalette::NoRole) {
            continue;
        }
        palette.setColor(QPalette::Active, role, colourOf(role, active));
        palette.setColor(QPalette::Inactive, role, colourOf(role, active));
        palette.setColor(QPalette::Disabled, role, colourOf(role, disabled));
    }
    return palette;
}

} // namespace runtime
