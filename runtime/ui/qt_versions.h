#pragma once

// Where the Qt versions the look runs on differ (Debian 12's Qt 6.4, Debian 13's Qt 6.8), said here
// alone, so that nothing else asks which Qt it has.

#include <QPalette>
#include <QtGlobal>

namespace runtime::qt_versions {

// The roles that take the highlight's colour: Qt 6.6 added Accent, which a style may draw instead.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
inline constexpr QPalette::ColorRole highlightRoles[]{QPalette::Highlight, QPalette::Accent};
#else
inline constexpr QPalette::ColorRole highlightRoles[]{QPalette::Highlight};
#endif

// What Fusion is given to draw a group box frame in: Qt 6.4 gives the whole box, and Fusion puts the
// frame below the title itself; Qt 6.8 gives the frame's own rectangle, already below the title.
inline constexpr bool groupBoxFrameGivenTheWholeBox = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

} // namespace runtime::qt_versions
