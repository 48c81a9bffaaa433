#pragma once

#include <QImage>
#include <QPalette>
#include <map>
#include <string>

namespace runtime::testing {

// A dark desktop theme, for as long as it lives: the application's palette and the palettes a
// platform theme gives each kind of widget, every colour of every group turned dark for light and
// light for dark. Then the palettes of before again.
class DarkDesktopTheme {
public:
    DarkDesktopTheme();
    ~DarkDesktopTheme();
    DarkDesktopTheme(const DarkDesktopTheme&) = delete;
    DarkDesktopTheme& operator=(const DarkDesktopTheme&) = delete;

private:
    QPalette m_application;
    std::map<std::string, QPalette> m_kinds;
};

// The number of pixels in which two pictures differ; all of them when their sizes differ.
long long differentPixels(const QImage& one, const QImage& other);

} // namespace runtime::testing
