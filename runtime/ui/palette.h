#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

namespace runtime {

// The light look every window is designed for: what lies behind controls and captions, and the face
// of a button that has no colour of its own.
inline const QColor standardArea{0xEF, 0xEF, 0xEF};
inline const QColor standardFace = standardArea;

// Relative luminance: 0 for black, 1 for white, as the eye weighs the three primaries.
double luminance(const QColor& colour);

// The text that reads on a background: black, or white on a dark one (luminance below 0.18).
QColor textOn(const QColor& background);

// A palette with every role of every colour group set, so that nothing of the desktop theme shows
// through: `area` behind a control and its caption, `face` on a button, text on each as textOn
// gives it unless the design's own `text` colour holds. Text boxes and lists stay black on white.
QPalette fixedPalette(const QColor& area = standardArea,
                      const QColor& face = standardFace,
                      const std::optional<QColor>& text = {});

} // namespace runtime
