#pragma once

namespace runtime {

// The look every window is designed for: the Fusion style with a fixed light palette, and
// Liberation Sans standing in for the designs' "MS Sans Serif". Call once after QApplication.
void installLookAndFeel();

} // namespace runtime
