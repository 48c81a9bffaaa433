/*
 * Gives the application dark palettes for as long as a DarkDesktopTheme lives, and counts the
 * pixels in which two images differ. The constructor saves the general palette and that of each
 * listed widget class before it sets any; the destructor puts them back.
 */
#include "runtime/testing/dark_theme.h"

#include <QApplication>
#include <array>

namespace runtime::testing {
namespace {

// The kinds of widget a platform theme gives palettes of their own.
constexpr std::array kinds = {
    "QAbstractButton",  "QPushButton", "QRadioButton", "QCheckBox",         "QToolButton", "QLabel",
    "QGroupBox",        "QLineEdit",   "QTextEdit",    "QAbstractItemView", "QTableView",  "QHeaderView",
    "QMessageBoxLabel", "QMenu",       "QComboBox",    "QScrollBar"};

QPalette darkened(const QPalette& light)
{
    QPalette dark = light;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int at = 0; at < QPalette::NColorRoles; ++at) {
            const auto role = static_cast<QPalette::ColorRole>(at);
            // In HSL only the lightness is mirrored, so 255 becomes 0 and 40 becomes 215 while hue
            // and saturation stay.
            const QColor colour = light.color(group, role).toHsl();
            dark.setColor(group, role,
                          QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), 255 - colour.lightness()));
        }
    }
    return dark;
}

} // namespace

DarkDesktopTheme::DarkDesktopTheme() : m_application(QApplication::palette())
{
    for (const char* kind : kinds) {
        m_kinds[kind] = QApplication::palette(kind);
    }
    const QPalette dark = darkened(m_application);
    QApplication::setPalette(dark);
    for (const char* kind : kinds) {
        QApplication::setPalette(dark, kind);
    }
}

DarkDesktopTheme::~DarkDesktopTheme()
{
    // The general palette goes back first, so the ones set by class after it have the last word.
    QApplication::setPalette(m_application);
    for (const auto& [kind, palette] : m_kinds) {
        QApplication::setPalette(palette, kind.c_str());
    }
}

long long differentPixels(const QImage& one, const QImage& other)
{
    // Images of different sizes are not compared; the first one's whole pixel count is the answer.
    if (one.size() != other.size()) {
        return static_cast<long long>(one.width()) * one.height();
    }
    // One common format makes the pixel values comparable; RGB32 ignores alpha.
    const QImage left = one.convertToFormat(QImage::Format_RGB32);
    const QImage right = other.convertToFormat(QImage::Format_RGB32);
    long long count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            count += left.pixel(x, y) != right.pixel(x, y);
        }
    }
    return count;
}

} // namespace runtime::testing
